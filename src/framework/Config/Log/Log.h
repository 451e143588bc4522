#pragma once

#include "framework/Log/ILogConfig.h"
#include "framework/Log/LogTag.h"

#include <memory>
#include <string_view>

namespace Brasswick::Config::Log {

// The game-level log facade: no configuration of its own, it forwards to Log::Log. Its level
// calls write nothing.
class Log {
public:
    static void Initialize(std::shared_ptr<Brasswick::Log::ILogConfig> config);

    static void Info(std::string_view, std::string_view = Brasswick::Log::LogTag::DEFAULT) {}
    static void Warning(std::string_view, std::string_view = Brasswick::Log::LogTag::DEFAULT) {}
    static void Error(std::string_view, std::string_view = Brasswick::Log::LogTag::DEFAULT) {}
    static void Exception(std::string_view, std::string_view = Brasswick::Log::LogTag::DEFAULT) {}
};

} // namespace Brasswick::Config::Log
