#pragma once

#include "framework/Platform/IPlatform.h"
#include "framework/Platform/IPlatformConfig.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Brasswick::Platform {

// Base of a concrete service that expects configurations of kind TConfig. It takes the
// configuration and the unlock constraint; the service implements everything else (the
// interface's remaining slots are its abstract operations) and its own Initialize().
template <typename TConfig>
class BasePlatform : public IPlatform {
public:
    // Throws std::invalid_argument for a configuration of another kind; null stays null.
    void Initialize(std::shared_ptr<IPlatformConfig> given) final
    {
        std::shared_ptr<TConfig> converted = std::dynamic_pointer_cast<TConfig>(given);
        if (given && !converted) {
            std::string message = ToString();
            message += ": the configuration is of another kind";
            throw std::invalid_argument(message);
        }
        config = std::move(converted);
        Initialize();
    }

    void SetAchievementUnlockConstraint(std::function<bool()> constraint) final
    {
        achievementUnlockConstraint = std::move(constraint);
    }

protected:
    virtual void Initialize() = 0;

    std::shared_ptr<TConfig> config;
    std::function<bool()> achievementUnlockConstraint;
};

} // namespace Brasswick::Platform
