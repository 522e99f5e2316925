# Seals a built site: writes its service worker, sw.js, with the SHA-256 of every other file in
# the folder and a build name made from them all. A browser that keeps the site then holds
# exactly these files, and takes a new build whole when any of them changes.
#   cmake -DSITE=FOLDER -P seal.cmake
# The build runs it once the site is complete; it runs by hand on any copy of a site too.

if(NOT IS_DIRECTORY "${SITE}")
    message(FATAL_ERROR "seal.cmake: SITE must name the site's folder (-DSITE=FOLDER)")
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM files sw.js)
list(FILTER files EXCLUDE REGEX "(^|/)\\.")
list(SORT files)

set(entries "")
set(contents "")
foreach(file IN LISTS files)
    # The names go into a script as they are; ours need no quoting.
    if(NOT file MATCHES "^[A-Za-z0-9._/-]+$")
        message(FATAL_ERROR "seal.cmake: ${SITE}/${file}: a name the service worker cannot list")
    endif()
    file(SHA256 "${SITE}/${file}" digest)
    string(APPEND entries "  '${file}': '${digest}',\n")
    string(APPEND contents "${file} ${digest}\n")
endforeach()
string(SHA256 build "${contents}")
string(SUBSTRING ${build} 0 16 build)

file(READ ${CMAKE_CURRENT_LIST_DIR}/sw.js worker)
set(sealed "const BUILD = '${build}';\nconst FILES = {\n${entries}};\n\n${worker}")
include(${CMAKE_CURRENT_LIST_DIR}/write-if-changed.cmake)
write_if_changed("${SITE}/sw.js" "${sealed}")
