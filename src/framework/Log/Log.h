#pragma once

#include "framework/Log/ILogConfig.h"
#include "framework/Log/LogTag.h"
#include "platform/core/LogType.h"

#include <memory>
#include <string_view>

namespace Brasswick::Log {

// The framework's log facade. Its level calls write nothing; Write passes a message to the
// configuration's logger only for the default tag or a tag of the configuration.
class Log {
public:
    // Throws std::invalid_argument "[Log] There is no config" for null and keeps the previous
    // configuration; otherwise stores it and switches the engine logger to its ActiveLog.
    static void Initialize(std::shared_ptr<ILogConfig> config);
    static ILogConfig& Config();

    static void Info(std::string_view, std::string_view = LogTag::DEFAULT) {}
    static void Warning(std::string_view, std::string_view = LogTag::DEFAULT) {}
    static void Error(std::string_view, std::string_view = LogTag::DEFAULT) {}
    static void Exception(std::string_view, std::string_view = LogTag::DEFAULT) {}

    static void Write(Engine::LogType type, std::string_view tag, std::string_view message);
};

} // namespace Brasswick::Log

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
