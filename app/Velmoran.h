#pragma once

#include "platform/Application.h"

namespace app {

// The application object. It handles no application events and installs no menu handler.
class Velmoran : public platform::Application {
public:
    void Constructor() {}
};

}  // namespace app
