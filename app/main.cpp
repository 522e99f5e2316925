#include <optional>

#include "app/CommandLine.h"
#include "app/Startup.h"

int main(int argc, char** argv) {
    if (const std::optional<int> status = app::HandleCommandLine(argc, argv)) {
        return *status;
    }
    return app::RunGame(argc, argv);
}
