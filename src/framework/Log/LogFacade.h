#pragma once

#include "platform/core/LogType.h"
#include "platform/framework_support/EngineLogger.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Brasswick::Log {

// The state and rules both log facades share: one configuration (DefaultConfig until the
// first Initialize), a null configuration refused, and Write passing only the default tag or
// a configured one.
template <class Config, class DefaultConfig>
class LogFacade {
public:
    static void Initialize(std::shared_ptr<Config> config)
    {
        if (!config) throw std::invalid_argument("[Log] There is no config");
        Current() = std::move(config);
        Current()->GetLogger().SetLogEnabled(Current()->ActiveLog());
    }

    static std::shared_ptr<Config>& Current()
    {
        static std::shared_ptr<Config> config = std::make_shared<DefaultConfig>();
        return config;
    }

    static void Write(std::string_view defaultTag, Engine::LogType type, std::string_view tag, std::string_view message)
    {
        Config& config = *Current();
        if (tag == defaultTag || config.GetAvailableTags().count(std::string(tag)) > 0) {
            config.GetLogger().Log(type, tag, message);
        }
    }
};

} // namespace Brasswick::Log
