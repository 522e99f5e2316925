#pragma once

#include <string>

#include "platform/Picture.h"

namespace platform {

// A picture in the page is its address: the browser fetches and decodes it as it shows it.
class Picture {
public:
    explicit Picture(std::string address) : url(std::move(address)) {}
    const std::string url;
};

}  // namespace platform
