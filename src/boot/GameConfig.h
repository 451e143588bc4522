#pragma once

#include <string>

namespace Cindral::Boot {

class GameConfig {
public:
    // The engine's log output is off in the shipped game.
    static constexpr bool DISABLE_LOG = true;

    // The game version, referenced save objects and device facts; filled in by the boot work.
    static std::string ReportDefaultInfo() { return {}; }
};

} // namespace Cindral::Boot
