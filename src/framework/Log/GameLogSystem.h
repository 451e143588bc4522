#pragma once

#include "framework/Log/ILogConfig.h"
#include "platform/core/LogType.h"

#include <memory>
#include <string_view>

namespace Brasswick::Logs {

// The game systems' log facade; the twin of Log::Log with its own configuration and default
// tag "Default".
class GameLogSystem {
public:
    static constexpr const char* TAG_DEFAULT = "Default";

    // Throws std::invalid_argument "[Log] There is no config" for null and keeps the previous
    // configuration; otherwise stores it and switches the engine logger to its ActiveLog.
    static void Initialize(std::shared_ptr<ILogConfig> config);
    static ILogConfig& Config();

    static void Info(std::string_view, std::string_view = TAG_DEFAULT) {}
    static void Warning(std::string_view, std::string_view = TAG_DEFAULT) {}
    static void Error(std::string_view, std::string_view = TAG_DEFAULT) {}
    static void Exception(std::string_view, std::string_view = TAG_DEFAULT) {}

    static void Write(Engine::LogType type, std::string_view tag, std::string_view message);
};

} // namespace Brasswick::Logs
