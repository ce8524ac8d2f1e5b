# The files that carry the project version and its release date, made in the build tree
# for the install and the package: the metainfo (its release), the Debian changelog (its
# entry) and the manual page (its footer). Sets velarune_configured_dir and
# velarune_metainfo_file; needs CPACK_PACKAGE_VERSION and CPACK_PACKAGE_CONTACT.

# The changelog wants the date as RFC 5322 writes it.
execute_process(COMMAND date --utc --rfc-email --date "${VELARUNE_RELEASE_DATE} 12:00"
    OUTPUT_VARIABLE VELARUNE_RELEASE_DATE_RFC OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
set(velarune_configured_dir ${CMAKE_BINARY_DIR}/packaging)
set(velarune_metainfo_file ${velarune_configured_dir}/${VELARUNE_APP_ID}.metainfo.xml)
configure_file(${velarune_packaging_dir}/${VELARUNE_APP_ID}.metainfo.xml
    ${velarune_metainfo_file} @ONLY)
configure_file(${velarune_packaging_dir}/changelog.in ${velarune_configured_dir}/changelog @ONLY)
configure_file(${velarune_packaging_dir}/velarune.6.in ${velarune_configured_dir}/velarune.6 @ONLY)

# Debian wants the manual page and the changelog compressed at the highest level, with
# no name or time stamp inside, so that every build packs the same bytes.
set(velarune_gzipped)
foreach(file IN ITEMS changelog velarune.6)
    set(gzipped ${velarune_configured_dir}/${file}.gz)
    add_custom_command(OUTPUT ${gzipped}
        COMMAND gzip -9 --no-name --force --keep ${file}
        WORKING_DIRECTORY ${velarune_configured_dir}
        DEPENDS ${velarune_configured_dir}/${file}
        VERBATIM)
    list(APPEND velarune_gzipped ${gzipped})
endforeach()
add_custom_target(velarune_gzipped_docs ALL DEPENDS ${velarune_gzipped})
