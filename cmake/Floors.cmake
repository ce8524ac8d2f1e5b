# The program is built in floors, lowest first: each is one library that links only the
# floors below it. A floor's code finds only its own folders and those of the floors
# below: each floor gets a view in the build tree that holds just its own folders, and
# the views of lower floors come along with the libraries it links. An include that
# reaches up finds no file, and the build stops there.
# A floor's sources are found in its folders, not listed: a floor is its folders, so a
# file is the floor's by where it lies, and no list can leave one out or name one that
# the view does not hold. CONFIGURE_DEPENDS has a new file found at the next build.
function(add_floor target)
    cmake_parse_arguments(FLOOR "" "" "FOLDERS;LINKS" ${ARGN})
    set(view ${CMAKE_BINARY_DIR}/floors/${target})
    file(MAKE_DIRECTORY ${view})
    set(sources)
    foreach(folder IN LISTS FLOOR_FOLDERS)
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
            ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/app/main\\.cpp$")
    set_property(GLOBAL APPEND PROPERTY VELARUNE_FLOOR_SOURCES ${sources})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${view})
    target_link_libraries(${target} PUBLIC ${FLOOR_LINKS})
endfunction()
