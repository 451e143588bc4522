#pragma once

#include "framework/Log/ILogConfig.h"
#include "framework/Log/LogTag.h"
#include "framework/Log/TaggedLogConfig.h"

namespace Brasswick::Log {

using LogConfig = TaggedLogConfig<ILogConfig>;

} // namespace Brasswick::Log

namespace Brasswick::Logs {

using LogConfig = Log::TaggedLogConfig<ILogConfig>;

} // namespace Brasswick::Logs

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
