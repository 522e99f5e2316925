// The game's own start-up, ended at the first painted frame of its main window.

#include <QCoreApplication>
#include <string>
#include <string_view>

#include "app/Startup.h"
#include "bench/FirstFrame.h"
#include "platform/RunTime.h"
#include "platform/Toolkit.h"
#include "ui/Layout.h"

int main(int argc, char** argv) {
    const std::int64_t start = bench::ProcessStart();
    const double mainMs = bench::MillisecondsSince(start);
    // The run time builds the application object the game's way here, and RunGame adopts it
    // and later tears it down: the watch is in place before the game builds its window, and
    // everything else is the game's own start-up, unchanged.
    if (!platform::StartRunTime(argc, argv)) {
        return 1;
    }
    const double applicationMs = bench::MillisecondsSince(start);
    const std::string_view title = layout::kWindow.title;
    bench::FirstFrameWatch watch(
        QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())), start);
    QCoreApplication::instance()->installEventFilter(&watch);
    const int status = app::RunGame(argc, argv);
    const std::string reads = "picture-reads=" + std::to_string(platform::PictureFileReads());
    bench::PrintTimes(mainMs, applicationMs, watch, reads.c_str());
    return status;
}
