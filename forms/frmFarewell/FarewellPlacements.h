#pragma once

// Where each control of the farewell window sits, in twips, relative to the window or to
// its frame, with the object name it goes by: a control is placed by its row, so a row
// that does not exist does not compile.
struct Placement {
    const char *name;
    int left, top, width, height;
};

namespace FarewellPlace {
// clang-format off
inline constexpr Placement Label1{"Label1", 1080, 240, 3195, 435};
inline constexpr Placement Picture1{"Picture1", 360, 120, 540, 540};
inline constexpr Placement Label2{"Label2", 120, 840, 6975, 1095};
inline constexpr Placement Check1{"Check1", 30, 2040, 7185, 555};
inline constexpr Placement cmdClose{"cmdClose", 6000, 2760, 1245, 375};
inline constexpr Placement Frame2{"Frame2", 120, 3240, 7065, 1455};
inline constexpr Placement txtName{"txtName", 85, 360, 3375, 285};
inline constexpr Placement txtEmail{"txtEmail", 3600, 360, 3375, 285};
inline constexpr Placement txtFriendName{"txtFriendName", 85, 720, 3375, 285};
inline constexpr Placement txtFriendEmail{"txtFriendEmail", 3600, 720, 3375, 285};
inline constexpr Placement cmdSubmit{"cmdSubmit", 1920, 1080, 3375, 285};
// Below the frame's lower edge, so never seen, yet still reached with Tab.
inline constexpr Placement txtMessage{"txtMessage", 4800, 3600, 1815, 495};
inline constexpr Placement Frame6{"Frame6", 7320, 120, 3735, 4575};
inline constexpr Placement Label3{"Label3", 120, 360, 3495, 3855};
inline constexpr Placement lblGoToHome{"lblGoToHome", 75, 4250, 3585, 210};
// clang-format on
} // namespace FarewellPlace
