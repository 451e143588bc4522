#pragma once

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
