#include <optional>

#include "app/Startup.h"
#include "platform/Toolkit.h"

int main(int argc, char** argv) {
    if (const std::optional<int> status = platform::HandleCommandLine(argc, argv, app::Program())) {
        return *status;
    }
    return app::RunGame(argc, argv);
}
