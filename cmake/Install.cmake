# Installing Velarune as a freedesktop desktop program:
#   cmake --install <build> [--prefix <dir>]    program, menu entry, metainfo, icons,
#                                                manual page, copyright and changelog
# The Debian package is built from debian/ by debhelper (docs/packaging.md).
include(GNUInstallDirs)

# The reverse-DNS id names the menu entry, the metainfo and the icon; the program
# gives the same id to QGuiApplication::setDesktopFileName.
set(VELARUNE_APP_ID example.velarune.Velarune)
set(velarune_packaging_dir ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(velarune_desktop_file ${velarune_packaging_dir}/${VELARUNE_APP_ID}.desktop)

include(${CMAKE_CURRENT_LIST_DIR}/VersionedFiles.cmake)

# A game, as Debian files amusements of this kind: the program in games/ (/usr/games in
# the package) and its manual page in section 6.
set(velarune_games_dir games)
install(TARGETS velarune RUNTIME DESTINATION ${velarune_games_dir})
# strip leaves the compiler's .comment section in; Debian's own packaging drops it too.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${velarune_games_dir}/velarune\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")
# Debian's hardening: every symbol is bound at load, so the relocations can all be made
# read-only before the program runs.
target_link_options(velarune PRIVATE LINKER:-z,now)
install(FILES ${velarune_desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${velarune_metainfo_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${velarune_configured_dir}/velarune.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The copyright notice and the changelog go to share/doc/velarune/, where Debian keeps
# them. The Debian package turns this off: there debhelper installs the same two files
# from debian/ (dh_installdocs, dh_installchangelogs), and a second copy would clash.
option(VELARUNE_INSTALL_DOCS "Install the copyright notice and the changelog" ON)
if(VELARUNE_INSTALL_DOCS)
    install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${velarune_configured_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/velarune)
endif()

# assets/icons/velarune-<N>.png becomes the N×N icon of the hicolor theme.
file(GLOB velarune_icons CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/assets/icons/velarune-*.png)
foreach(icon IN LISTS velarune_icons)
    if(icon MATCHES "/velarune-([0-9]+)\\.png$")
        set(size ${CMAKE_MATCH_1})
        install(FILES ${icon}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${VELARUNE_APP_ID}.png)
    endif()
endforeach()

# The tests are added once the whole top-level file has run, since include(CTest)
# comes after this file.
function(velarune_add_install_tests)
    # Installing is the ordinary build's business; the sanitized build skips it.
    if(NOT BUILD_TESTING OR VELARUNE_SANITIZE)
        return()
    endif()
    find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
    find_program(APPSTREAMCLI appstreamcli REQUIRED)
    find_program(DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

    add_test(NAME install_desktop_entry_valid
        COMMAND ${DESKTOP_FILE_VALIDATE} ${velarune_desktop_file})
    # Any hint, warning or error fails the test, not only what fails the validator.
    set_tests_properties(install_desktop_entry_valid PROPERTIES
        FAIL_REGULAR_EXPRESSION "(error|warning|hint):")

    # Strict: every issue above pedantic fails, except the one the reserved .example
    # domain of the id cannot avoid, and on AppStream before 1.0 (Debian 12) the
    # <developer> element, which that version does not know yet and passes over.
    set(metainfo_overrides cid-maybe-not-rdns=pedantic)
    execute_process(COMMAND ${APPSTREAMCLI} --version OUTPUT_VARIABLE appstream_version)
    string(REGEX MATCH "[0-9]+\\.[0-9.]+" appstream_version "${appstream_version}")
    if(appstream_version VERSION_LESS 1.0)
        string(APPEND metainfo_overrides ",unknown-tag=pedantic")
    endif()
    add_test(NAME install_metainfo_valid
        COMMAND ${APPSTREAMCLI} validate --no-net --strict
                --override=${metainfo_overrides} ${velarune_metainfo_file})

    # The install and package checks: Python scripts in tests/install/.
    set(install_docs 0)
    if(VELARUNE_INSTALL_DOCS)
        set(install_docs 1)
    endif()
    # The Debian package's own check, test_deb, runs on the package debhelper built
    # (tools/debian-root RELEASE package), not here.
    set(environment
        VELARUNE_CMAKE=${CMAKE_COMMAND}
        VELARUNE_BUILD_DIR=${CMAKE_BINARY_DIR}
        VELARUNE_SOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}
        VELARUNE_APP_ID=${VELARUNE_APP_ID}
        VELARUNE_PROJECT_VERSION=${PROJECT_VERSION}
        VELARUNE_INSTALL_DOCS=${install_docs}
        VELARUNE_APPSTREAM_OVERRIDES=${metainfo_overrides})
    foreach(check IN ITEMS tree manual)
        add_test(NAME install_${check}
            COMMAND ${DEBIAN_PYTHON} -m unittest -v test_${check}
            WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests/install)
        set_tests_properties(install_${check} PROPERTIES
            ENVIRONMENT "${environment}" TIMEOUT 300)
    endforeach()
endfunction()
cmake_language(DEFER CALL velarune_add_install_tests)
