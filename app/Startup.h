#pragma once

#include "platform/CommandLine.h"

namespace app {

// The program's name, version and description, for its command line.
platform::ProgramInfo Program();

// The whole life of the process; returns its exit status.
int RunGame(int& argc, char** argv);

// Names, icon and Japanese texts of the toolkit.
void SetUpToolkit();
void RegisterClasses();
void _Startup();
// Runs start-up through the given callback (the game's own by default) and the event loop.
void _Main(void (*startup)() = &_Startup);
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _MakeDefaultView();
void FinaliseModule();

}  // namespace app
