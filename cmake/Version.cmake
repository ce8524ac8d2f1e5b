# The project version and its release date are written once, in the newest entry of
# debian/changelog (read by cmake/ChangelogVersion.cmake before project()). The program
# takes the version from a generated header; the metainfo and the manual page are
# configured from it (cmake/VersionedFiles.cmake), and the Debian package takes it from
# the changelog itself.
configure_file(${CMAKE_CURRENT_LIST_DIR}/ProgramVersion.h.in
    ${CMAKE_BINARY_DIR}/generated/ProgramVersion.h @ONLY)
add_library(velarune_version INTERFACE)
target_include_directories(velarune_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
