#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Cindral::App {

// What the command line asks of one run of the game.
struct LaunchOptions {
    bool headless = false;
    bool help = false;
    std::optional<std::int64_t> frames;
    std::optional<std::uint32_t> seed;
    std::string dataDir;
    std::string contentDir;
    // Where to write the last frame as a PNG before exiting; empty for none.
    std::string screenshot;
    // Developer start: the scene to open first instead of the boot; empty for the boot.
    std::string openScene;
};

struct LaunchParse {
    LaunchOptions options;
    std::string error;  // empty when the command line was understood
};

LaunchParse ParseLaunchOptions(const std::vector<std::string>& args);
const char* LaunchUsage();

} // namespace Cindral::App
