// Writes the game's window as HTML, built by the game's own start-up and tables, as in the
// browser: the page shows it at once, while the browser fetches and starts the module.
//   velmoran_first_state > first-state.html

#include <iostream>

#include "app/Startup.h"
#include "platform/web/Page.h"

int main(int argc, char** argv) {
    const int status = app::RunGame(argc, argv);
    if (status == 0) {
        // Start-up in the browser takes over the window it finds here when it would build the
        // same one, which this tells it.
        platform::web::Element& game = platform::web::GameElement();
        game.markFirstState();
        std::cout << game.html() << '\n';
    }
    return status;
}
