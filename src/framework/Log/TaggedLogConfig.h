#pragma once

#include "platform/framework_support/EngineLogger.h"

#include <set>
#include <string>

namespace Brasswick::Log {

// The shared body of both configuration families: the engine's logger, a set of tags and
// whether logging is on. C++ constructors do not call overrides, so each concrete
// configuration runs SetupTags from its own constructor.
template <class Interface>
class TaggedLogConfig : public Interface {
public:
    Engine::EngineLogger& GetLogger() override { return Engine::EngineLogger::Default(); }
    const std::set<std::string>& GetAvailableTags() const override { return availableTags; }
    bool ActiveLog() const override { return ActiveLogs(); }

    void Setup() { SetupTags(); }
    void AddTag(const std::string& tag) { availableTags.insert(tag); }

protected:
    virtual void SetupTags() = 0;
    virtual bool ActiveLogs() const = 0;

    std::set<std::string> availableTags;
};

} // namespace Brasswick::Log
