#include "app/Startup.h"

#include <memory>
#include <string>

#include "app/Velmoran.h"
#include "platform/ClassRegistry.h"
#include "platform/CommandLine.h"
#include "platform/Exceptions.h"
#include "platform/Identity.h"
#include "platform/RunTime.h"
#include "platform/Toolkit.h"
#include "platform/Window.h"
#include "ui/MenuBar1.h"
#include "ui/mein.h"

namespace app {

int RunGame(int& argc, char** argv) {
    if (!platform::StartRunTime(argc, argv)) {
        return 1;
    }
    SetUpToolkit();
    RegisterClasses();
    _Main();
    FinaliseModule();
    return platform::StopRunTime();
}

platform::ProgramInfo Program() {
    return {
        .name = std::string(kProgramName),
        .version = VELMORAN_VERSION,
        .description = std::string(kApplicationName) +
                       " (Hero Rescue Operation): a comic story of a Demon King and his minions."};
}

void SetUpToolkit() {
    platform::SetApplicationIdentity(
        {std::string(kProgramName), std::string(kApplicationName), VELMORAN_APP_ID});
    // The game speaks Japanese, so the toolkit's own menus and buttons should too; without
    // the catalogue they stay in English and the game plays the same.
    platform::LoadToolkitTranslation("ja");
}

void RegisterClasses() {
    platform::RegisterClass({"Velmoran", "Application"});
    platform::RegisterClass({std::string(ui::MeinWindow::kClassName), "Window"});
    platform::RegisterClass({"MenuBar1.MenuBar1", "MenuBar"});
}

// The one place that catches: whatever escapes start-up or the event loop is reported, and
// the process then shuts down as after a quit.
void _Main(void (*startup)()) {
    try {
        platform::InitialiseFramework(startup);
        platform::RunEventLoop();
    } catch (...) {
        platform::ReportUnhandledException(std::current_exception());
    }
}

void _Startup() {
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
    _MakeDefaultView();
}

// The game opens no documents.
void _InitFileTypes() {}

void _NewAppInstance() {
    auto application = std::make_shared<Velmoran>();
    application->Constructor();
    application->setMenuBar(*ui::MenuBar1());
    platform::RegisterApplicationObject(std::move(application));
}

// The game has no application-level menu handlers.
void _ApplicationAddMenuHandlers() {}

void _MakeDefaultView() {
    ui::mein();
}

void FinaliseModule() {
    platform::ReleaseWindowLists();
    platform::ReleaseClassRegistry();
    ui::ReleaseMenuBar1();
}

}  // namespace app
