# Reads the version and the release date from the newest entry of debian/changelog, the
# one place they are written, so that the program, the manual page, the metainfo and the
# package agree. Sets VELARUNE_CHANGELOG_VERSION (1.0) and VELARUNE_RELEASE_DATE
# (YYYY-MM-DD, the day the entry's trailer line gives). Runs before project().
set(velarune_changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
cmake_path(NORMAL_PATH velarune_changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${velarune_changelog})
file(STRINGS ${velarune_changelog} velarune_changelog_lines ENCODING UTF-8)

# The first line names the version: "velarune (1.0) unstable; urgency=medium". A native
# package's version is the upstream version itself: no Debian revision, no epoch.
list(GET velarune_changelog_lines 0 velarune_heading)
if(NOT velarune_heading MATCHES "^velarune \\(([0-9]+(\\.[0-9]+)+)\\) ")
    message(FATAL_ERROR "debian/changelog: the newest entry's version is not a plain "
        "upstream version such as 1.0: ${velarune_heading}")
endif()
set(VELARUNE_CHANGELOG_VERSION ${CMAKE_MATCH_1})

# The entry's trailer line gives its date as RFC 5322 writes it:
# " -- Quellmoor <support@quellmoor.example>  Sun, 13 Dec 2026 12:00:00 +0000".
set(velarune_trailer)
foreach(line IN LISTS velarune_changelog_lines)
    if(line MATCHES "^ -- ")
        set(velarune_trailer "${line}")
        break()
    endif()
endforeach()
set(velarune_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT velarune_trailer MATCHES
   ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) [0-9:]+ [-+][0-9][0-9][0-9][0-9]$")
    message(FATAL_ERROR "debian/changelog: the newest entry's trailer gives no date as "
        "dch writes it: '${velarune_trailer}'")
endif()
set(velarune_day ${CMAKE_MATCH_1})
set(velarune_year ${CMAKE_MATCH_3})
list(FIND velarune_months ${CMAKE_MATCH_2} velarune_month)
if(velarune_month EQUAL -1)
    message(FATAL_ERROR "debian/changelog: no month is called ${CMAKE_MATCH_2}")
endif()
math(EXPR velarune_month "${velarune_month} + 1")
string(LENGTH ${velarune_day} velarune_day_length)
if(velarune_day_length EQUAL 1)
    string(PREPEND velarune_day 0)
endif()
if(velarune_month LESS 10)
    string(PREPEND velarune_month 0)
endif()
set(VELARUNE_RELEASE_DATE ${velarune_year}-${velarune_month}-${velarune_day})
