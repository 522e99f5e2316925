#pragma once

namespace app {

// The whole life of the process; returns its exit status.
int RunGame(int& argc, char** argv);

void RegisterClasses();
void _Main();
void _Startup();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _MakeDefaultView();
void FinaliseModule();

}  // namespace app
