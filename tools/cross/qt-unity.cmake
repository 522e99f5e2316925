# Included after Qt's project() call when tools/cross-qt builds Qt: Qt's own C++ is compiled a
# batch of sources at a time (CMAKE_UNITY_BUILD), which more than halves the build. The C
# libraries Qt bundles stay one file at a time, since their sources share static names; so do the
# few of Qt's own sources below that clash with a neighbour in a batch (a file-local macro, a
# static of the same name, an #undef of the logging macros).
set(velmoran_qt_unity_skipped
    corelib/global/qlogging.cpp
    corelib/io/qurlquery.cpp
    corelib/kernel/qmetaobjectbuilder.cpp
    corelib/serialization/qcborstreamwriter.cpp
    corelib/text/qstring.cpp
    corelib/time/qjalalicalendar.cpp
    gui/image/qpixmapcache.cpp
    gui/kernel/qplatformintegrationfactory.cpp
    gui/kernel/qwindowsysteminterface.cpp
    gui/text/windows/qwindowsfontengine.cpp
    gui/util/qpkmhandler.cpp
    plugins/platforms/windows/qwindowspointerhandler.cpp
    plugins/styles/windowsvista/qwindowsxpstyle.cpp
    testlib/qteamcitylogger.cpp
    widgets/accessible/qaccessiblewidgets.cpp
)
list(TRANSFORM velmoran_qt_unity_skipped PREPEND "${CMAKE_SOURCE_DIR}/src/")

get_property(velmoran_qt_unity_queued GLOBAL PROPERTY VELMORAN_QT_UNITY_QUEUED)
if(NOT velmoran_qt_unity_queued)
    set_property(GLOBAL PROPERTY VELMORAN_QT_UNITY_QUEUED TRUE)

    # A source's properties belong to the directory whose target compiles it, so they are set in
    # every directory, as the bundled libraries are found.
    function(velmoran_qt_unity_exceptions directory)
        set_property(SOURCE ${velmoran_qt_unity_skipped} DIRECTORY "${directory}"
            PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
        get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            if(target MATCHES "^Bundled")
                set_property(TARGET "${target}" PROPERTY UNITY_BUILD OFF)
            endif()
        endforeach()
        get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
        foreach(subdirectory IN LISTS subdirectories)
            velmoran_qt_unity_exceptions("${subdirectory}")
        endforeach()
    endfunction()

    # At the end of the top directory, when every target exists.
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}"
        CALL velmoran_qt_unity_exceptions "${CMAKE_SOURCE_DIR}")
endif()
