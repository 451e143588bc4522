#pragma once

#include "framework/GameSystems/Contexts/GameContextConstants.h"
#include "framework/GameSystems/Events/GameEventConstants.h"
#include "framework/Log/LogConfig.h"

namespace Brasswick::Log {

// Logging on, no tags beyond the default one.
class LogConfigDefault : public LogConfig {
public:
    LogConfigDefault() { SetupTags(); }

protected:
    void SetupTags() override {}
    bool ActiveLogs() const override { return true; }
};

} // namespace Brasswick::Log

namespace Brasswick::Logs {

// Logging on, with the tags of the framework's game systems.
class LogConfigDefault : public LogConfig {
public:
    LogConfigDefault() { SetupTags(); }

protected:
    void SetupTags() override
    {
        AddTag(GameSystems::Contexts::GameContextConstants::LOG_TAG);
        AddTag(GameSystems::Events::GameEventConstants::LOG_TAG);
        AddTag("LIBRARY");  // the asset registries' tag
    }
    bool ActiveLogs() const override { return true; }
};

} // namespace Brasswick::Logs
