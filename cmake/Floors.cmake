# The program is built in floors, lowest first: each is one library that links only the
# floors below it. A floor's code finds only its own folders and those of the floors
# below: each floor gets a view in the build tree that holds just its own folders, and
# the views of lower floors come along with the libraries it links. An include that
# reaches up finds no file, and the build stops there.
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
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${view})
    target_link_libraries(${target} PUBLIC ${FLOOR_LINKS})
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
