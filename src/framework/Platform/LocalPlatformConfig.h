/*
 * Carries the local service's settings as plain values fixed at construction; DataFolder hands out
 * a copy, so callers cannot change the stored path.
 */
#pragma once

#include "framework/Platform/ILocalPlatformConfig.h"

#include <filesystem>
#include <utility>

namespace Brasswick::Platform {

class LocalPlatformConfig : public ILocalPlatformConfig {
public:
    LocalPlatformConfig(std::filesystem::path dataFolder, bool headless)
        : dataFolder(std::move(dataFolder)), headless(headless)
    {
    }

    std::filesystem::path DataFolder() const override { return dataFolder; }
    bool Headless() const override { return headless; }

private:
    std::filesystem::path dataFolder;
    bool headless;
};

} // namespace Brasswick::Platform
