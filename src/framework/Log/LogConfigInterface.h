#pragma once

#include <set>
#include <string>

namespace Brasswick::Engine {
class EngineLogger;
}

namespace Brasswick::Log {

// What a log facade asks of its configuration. The framework has two twin families of
// configurations (Log:: and Logs::); Family keeps them distinct types.
template <class Family>
class LogConfigInterface {
public:
    virtual ~LogConfigInterface() = default;
    virtual Engine::EngineLogger& GetLogger() = 0;
    virtual const std::set<std::string>& GetAvailableTags() const = 0;
    virtual bool ActiveLog() const = 0;
};

} // namespace Brasswick::Log
