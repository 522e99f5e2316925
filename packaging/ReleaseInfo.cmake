# The release's facts are kept once, in the package's own records: the version and its date in
# the newest entry of debian/changelog (dch adds one per release), the homepage in debian/control.
# Included before project(), so that the project takes its version from here; the program, the
# man page, the AppStream metadata and the package can then never disagree.
#
# Sets VELMORAN_VERSION, VELMORAN_RELEASE_DATE (YYYY-MM-DD) and VELMORAN_HOMEPAGE.

set(velmoran_changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set(velmoran_control ${CMAKE_CURRENT_LIST_DIR}/../debian/control)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${velmoran_changelog} ${velmoran_control})

file(STRINGS ${velmoran_changelog} velmoran_entry_head LIMIT_COUNT 1)
if(NOT velmoran_entry_head MATCHES "^velmoran \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) ")
    message(FATAL_ERROR "debian/changelog: the newest entry does not start with "
                        "'velmoran (MAJOR.MINOR.PATCH)': ${velmoran_entry_head}")
endif()
set(VELMORAN_VERSION ${CMAKE_MATCH_1})

# The first trailer line closes the newest entry: " -- Name <mail>  Sun, 13 Dec 2026 12:00:00 +0000".
file(STRINGS ${velmoran_changelog} velmoran_trailers REGEX "^ -- ")
list(GET velmoran_trailers 0 velmoran_trailer)
if(NOT velmoran_trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "debian/changelog: no date in the newest entry's trailer: ${velmoran_trailer}")
endif()
set(velmoran_day ${CMAKE_MATCH_1})
set(velmoran_year ${CMAKE_MATCH_3})
set(velmoran_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND velmoran_months ${CMAKE_MATCH_2} velmoran_month)
if(velmoran_month LESS 0)
    message(FATAL_ERROR "debian/changelog: unknown month in ${velmoran_trailer}")
endif()
math(EXPR velmoran_month "${velmoran_month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" velmoran_month ${velmoran_month})
string(REGEX REPLACE "^([0-9])$" "0\\1" velmoran_day ${velmoran_day})
set(VELMORAN_RELEASE_DATE ${velmoran_year}-${velmoran_month}-${velmoran_day})

file(STRINGS ${velmoran_control} velmoran_homepage_field REGEX "^Homepage: " LIMIT_COUNT 1)
if(NOT velmoran_homepage_field MATCHES "^Homepage: (https://[^ ]+)$")
    message(FATAL_ERROR "debian/control: no https Homepage field")
endif()
set(VELMORAN_HOMEPAGE ${CMAKE_MATCH_1})
