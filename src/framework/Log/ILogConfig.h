#pragma once

#include <set>
#include <string>

namespace Brasswick::Engine {
class EngineLogger;
}

namespace Brasswick::Log {

// What a log facade asks of its configuration.
class ILogConfig {
public:
    virtual ~ILogConfig() = default;
    virtual Engine::EngineLogger& GetLogger() = 0;
    virtual const std::set<std::string>& GetAvailableTags() const = 0;
    virtual bool ActiveLog() const = 0;
};

} // namespace Brasswick::Log
