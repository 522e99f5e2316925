// Writes the game's window as HTML, built by the same start-up and the same tables as in the
// browser: the page shows it at once, while the browser fetches and starts the module.
//   velmoran_first_state > first-state.html

#include <iostream>

#include "app/Startup.h"
#include "platform/RunTime.h"
#include "platform/web/Page.h"

int main(int argc, char** argv) {
    if (!platform::StartRunTime(argc, argv)) {
        return 1;
    }
    app::SetUpToolkit();
    app::RegisterClasses();
    platform::InitialiseFramework(&app::_Startup);
    std::cout << platform::web::GameElement().html() << '\n';
    app::FinaliseModule();
    return platform::StopRunTime();
}
