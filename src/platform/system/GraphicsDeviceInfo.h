#pragma once

#include <string>

namespace Brasswick::Engine {

// What the renderer says about the graphics device. Without a window every text reads
// "headless" and both ids are 0.
struct GraphicsDeviceInfo {
    int id = 0;
    std::string name = "headless";
    std::string type = "headless";
    std::string vendor = "headless";
    int vendorId = 0;
    std::string version = "headless";
};

} // namespace Brasswick::Engine
