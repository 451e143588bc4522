#pragma once

#include "framework/Platform/IPlatformConfig.h"

#include <filesystem>

namespace Brasswick::Platform {

// What the local service needs: where achievements and analytics are kept, and whether the
// game runs without a window.
class ILocalPlatformConfig : public virtual IPlatformConfig {
public:
    virtual std::filesystem::path DataFolder() const = 0;
    virtual bool Headless() const = 0;
};

} // namespace Brasswick::Platform
