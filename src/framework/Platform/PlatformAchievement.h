#pragma once

#include <string>

namespace Brasswick::Platform {

// One achievement as each store knows it.
struct PlatformAchievement {
    std::string steamId;
    std::string originId;
    std::string gogId;
    std::string googlePlayId;
    std::string appleStoreId;
    std::string title;
    std::string description;
};

} // namespace Brasswick::Platform
