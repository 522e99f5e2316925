# Puts the linked module into a built site under names made from its content,
# velmoran.<digest>.js and velmoran.<digest>.wasm, and writes the site's index.html with those
# names: a page then always gets the module of its own build, on a first visit from a host half
# way through a deploy too, and a host may let browsers keep these files for good. The script
# names its .wasm as well, before its own name is made. The module of an earlier build goes.
#   cmake -DSITE=FOLDER -DMODULE=FOLDER -DPAGE=FILE -P name-module.cmake
# MODULE holds velmoran.js and velmoran.wasm as linked; PAGE is index.html as configured, with
# @VELMORAN_MODULE_SCRIPT@ and @VELMORAN_MODULE_WASM@ where the names go.

foreach(variable SITE MODULE PAGE)
    if(NOT EXISTS "${${variable}}")
        message(FATAL_ERROR "name-module.cmake: ${variable} must name what there is (-D${variable}=...)")
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/write-if-changed.cmake)

# Sixteen hex digits of the SHA-256: names that differ whenever the content does.
function(content_name out digest extension)
    string(SUBSTRING "${digest}" 0 16 short)
    set(${out} "velmoran.${short}.${extension}" PARENT_SCOPE)
endfunction()

file(SHA256 "${MODULE}/velmoran.wasm" wasm_digest)
content_name(wasm ${wasm_digest} wasm)
if(NOT EXISTS "${SITE}/${wasm}")
    file(COPY_FILE "${MODULE}/velmoran.wasm" "${SITE}/${wasm}")
endif()

file(READ "${MODULE}/velmoran.js" script)
string(REPLACE "\"velmoran.wasm\"" "\"${wasm}\"" named "${script}")
if(named STREQUAL script)
    message(FATAL_ERROR "name-module.cmake: ${MODULE}/velmoran.js does not name velmoran.wasm")
endif()
string(SHA256 script_digest "${named}")
content_name(script ${script_digest} js)
write_if_changed("${SITE}/${script}" "${named}")
file(SHA256 "${SITE}/${script}" written)
if(NOT written STREQUAL script_digest)
    message(FATAL_ERROR "name-module.cmake: ${SITE}/${script} was not written as read")
endif()

file(READ "${PAGE}" page)
foreach(placeholder SCRIPT WASM)
    string(FIND "${page}" "@VELMORAN_MODULE_${placeholder}@" at)
    if(at LESS 0)
        message(FATAL_ERROR "name-module.cmake: ${PAGE} has no @VELMORAN_MODULE_${placeholder}@")
    endif()
endforeach()
string(REPLACE "@VELMORAN_MODULE_SCRIPT@" "${script}" page "${page}")
string(REPLACE "@VELMORAN_MODULE_WASM@" "${wasm}" page "${page}")
write_if_changed("${SITE}/index.html" "${page}")

# The site holds one build: its worker keeps every file in the folder.
file(GLOB modules RELATIVE "${SITE}" "${SITE}/velmoran.*")
foreach(file IN LISTS modules)
    if(file MATCHES "^velmoran(\\.[0-9a-f]+)?\\.(js|wasm)$" AND NOT file STREQUAL script
       AND NOT file STREQUAL wasm)
        file(REMOVE "${SITE}/${file}")
    endif()
endforeach()
