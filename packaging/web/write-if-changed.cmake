# Included by the scripts that finish a built site (name-module.cmake, seal.cmake).

# Writes the file only when its text changed, so that a build with nothing new leaves the site
# untouched.
function(write_if_changed path text)
    set(old "")
    if(EXISTS "${path}")
        file(READ "${path}" old)
    endif()
    if(NOT old STREQUAL text)
        file(WRITE "${path}" "${text}")
    endif()
endfunction()
