# The project version is written once, in project() of CMakeLists.txt. The program takes
# it from a generated header; the package, the metainfo, the changelog and the manual
# page are configured from it (cmake/VersionedFiles.cmake).
configure_file(${CMAKE_CURRENT_LIST_DIR}/ProgramVersion.h.in
    ${CMAKE_BINARY_DIR}/generated/ProgramVersion.h @ONLY)
add_library(velarune_version INTERFACE)
target_include_directories(velarune_version INTERFACE ${CMAKE_BINARY_DIR}/generated)

# The day this version was released, for the metainfo's release and the changelog.
set(VELARUNE_RELEASE_DATE 2026-12-13)
