#pragma once

#include "framework/Config/Log/LogTag.h"
#include "framework/Log/LogConfig.h"

namespace Brasswick::Config::Log {

// The game's configuration: logging off (the build's log switch is on), with the save tag.
class LogConfig : public Brasswick::Log::LogConfig {
public:
    LogConfig() { SetupTags(); }

protected:
    void SetupTags() override { AddTag(LogTag::SAVE); }
    bool ActiveLogs() const override { return false; }
};

} // namespace Brasswick::Config::Log
