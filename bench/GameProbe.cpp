// The game's own start-up, ended at the first painted frame of its main window.

#include <QApplication>
#include <string>

#include "app/Startup.h"
#include "bench/FirstFrame.h"
#include "platform/Pictures.h"

int main(int argc, char** argv) {
    const std::int64_t start = bench::ProcessStart();
    const double mainMs = bench::MillisecondsSince(start);
    int status = 0;
    {
        // The run time adopts an application object that exists already, so the watch is in
        // place before the game builds its window and everything after this line is the
        // game's own start-up, unchanged.
        QApplication application(argc, argv);
        const double applicationMs = bench::MillisecondsSince(start);
        bench::FirstFrameWatch watch(QString::fromUtf8("メインページ"), start);
        application.installEventFilter(&watch);
        status = app::RunGame(argc, argv);
        application.removeEventFilter(&watch);
        const std::string reads = "picture-reads=" + std::to_string(platform::PictureFileReads());
        bench::PrintTimes(mainMs, applicationMs, watch, reads.c_str());
    }
    return status;
}
