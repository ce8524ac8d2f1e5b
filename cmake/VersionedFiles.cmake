# The files that carry the project version and its release date, made in the build tree
# for the install: the metainfo (its release) and the manual page (its footer), and the
# changelog, compressed. Sets velarune_configured_dir and velarune_metainfo_file.
set(velarune_configured_dir ${CMAKE_BINARY_DIR}/packaging)
set(velarune_metainfo_file ${velarune_configured_dir}/${VELARUNE_APP_ID}.metainfo.xml)
configure_file(${velarune_packaging_dir}/${VELARUNE_APP_ID}.metainfo.xml
    ${velarune_metainfo_file} @ONLY)
configure_file(${velarune_packaging_dir}/velarune.6.in ${velarune_configured_dir}/velarune.6 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/debian/changelog ${velarune_configured_dir}/changelog COPYONLY)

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
