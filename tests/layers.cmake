# Fails on any include that crosses a layer upward, or from one toolkit's folder into another's:
#   app/ -> ui/ -> game/ -> platform/ -> platform/qt/ or platform/web/
# Every layer has the same include root, so the compiler alone would let these through.
#   cmake -DSOURCE_DIR=... -P layers.cmake
# What each folder may not include, by the prefix of the included path.
set(forbidden_app "")
set(forbidden_ui "app/")
set(forbidden_game "app/;ui/")
set(forbidden_platform "app/;ui/;game/;platform/qt/;platform/web/")
set(forbidden_platform/qt "app/;ui/;game/;platform/web/")
set(forbidden_platform/web "app/;ui/;game/;platform/qt/")

set(crossings "")
foreach(folder IN ITEMS app ui game platform platform/qt platform/web)
    file(GLOB sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^#include \"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" included "${line}")
            foreach(prefix IN LISTS forbidden_${folder})
                string(FIND "${included}" "${prefix}" at)
                if(at EQUAL 0)
                    file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
                    list(APPEND crossings "${shown} includes ${included}")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()
if(crossings)
    list(JOIN crossings "\n  " listed)
    message(FATAL_ERROR "includes that cross a layer upward:\n  ${listed}")
endif()
