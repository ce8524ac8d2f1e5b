# Installing Velarune as a freedesktop desktop program, and packing it as a .deb.
#   cmake --install <build> [--prefix <dir>]    program, menu entry, metainfo, icons,
#                                                manual page, copyright and changelog
#   cpack --config <build>/CPackConfig.cmake     velarune_<version>_<arch>.deb
include(GNUInstallDirs)

# The reverse-DNS id names the menu entry, the metainfo and the icon; the program
# gives the same id to QGuiApplication::setDesktopFileName.
set(VELARUNE_APP_ID example.velarune.Velarune)
set(velarune_packaging_dir ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(velarune_desktop_file ${velarune_packaging_dir}/${VELARUNE_APP_ID}.desktop)

# Debian wants three parts: the project's 1.0 becomes 1.0.0.
string(REGEX REPLACE "^([0-9]+\\.[0-9]+)$" "\\1.0" CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quellmoor <support@quellmoor.example>")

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
# Debian keeps each package's copyright notice and changelog in /usr/share/doc/<package>/.
install(FILES ${velarune_packaging_dir}/copyright ${velarune_configured_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/velarune)
install(FILES ${velarune_packaging_dir}/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME velarune)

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

# The .deb: dpkg-shlibdeps (package dpkg-dev) works out the libraries it depends on.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velarune)
set(CPACK_PACKAGE_VENDOR Quellmoor)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "color tarot reading for your sun sign")
# Debian wants the long description in lines of at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Type your name and pick your date of birth: Velarune works out your sun sign"
    "and shows your reading on three pages: the sign's profile, its tarot card and"
    "color, and the cards and colors of its ruling planet and element.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.velarune.example/)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (the buttons of message boxes, the menus of text fields) in the user's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
# Qt's Wayland platform plugin is a package of its own; without it the program runs
# through XWayland on a Wayland desktop, or not at all where there is none.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)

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
    set(environment
        VELARUNE_CMAKE=${CMAKE_COMMAND}
        VELARUNE_CPACK=${CMAKE_CPACK_COMMAND}
        VELARUNE_BUILD_DIR=${CMAKE_BINARY_DIR}
        VELARUNE_SOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}
        VELARUNE_APP_ID=${VELARUNE_APP_ID}
        VELARUNE_PROJECT_VERSION=${PROJECT_VERSION}
        VELARUNE_PACKAGE_VERSION=${CPACK_PACKAGE_VERSION}
        VELARUNE_APPSTREAM_OVERRIDES=${metainfo_overrides})
    foreach(check IN ITEMS tree deb manual)
        add_test(NAME install_${check}
            COMMAND ${DEBIAN_PYTHON} -m unittest -v test_${check}
            WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests/install)
        set_tests_properties(install_${check} PROPERTIES
            ENVIRONMENT "${environment}" TIMEOUT 300)
    endforeach()
    # Both install from the same build tree: run them one after the other.
    set_tests_properties(install_tree install_deb PROPERTIES RESOURCE_LOCK velarune_install)
endfunction()
cmake_language(DEFER CALL velarune_add_install_tests)
