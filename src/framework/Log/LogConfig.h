#pragma once

#include "framework/Log/ILogConfig.h"

#include <set>
#include <string>

namespace Brasswick::Log {

// Base of the facade configurations: the engine's logger, a set of tags and whether logging
// is on. C++ constructors do not call overrides, so each concrete configuration runs
// SetupTags from its own constructor.
class LogConfig : public ILogConfig {
public:
    Engine::EngineLogger& GetLogger() override;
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
