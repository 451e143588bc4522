#pragma once

#include "platform/core/LogType.h"

#include <functional>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

// The engine's log. Every message is written to stderr (unless that is switched off with
// SetStderrEnabled), whatever listeners there are, and then delivered to every listener with
// its stack trace and kind.
class Log {
public:
    using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;
    using ListenerId = int;

    static void Message(LogType type, std::string_view message, std::string_view stackTrace = {});
    static void Info(std::string_view message) { Message(LogType::Log, message); }
    static void Warning(std::string_view message) { Message(LogType::Warning, message); }
    static void Error(std::string_view message) { Message(LogType::Error, message); }
    static void Exception(std::string_view message, std::string_view stackTrace = {})
    {
        Message(LogType::Exception, message, stackTrace);
    }

    // The logger's enabled flag: while off, messages are dropped before any listener.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Writing to stderr can be switched off (tests that capture the log keep it quiet).
    static void SetStderrEnabled(bool enabled);

    static ListenerId AddListener(Listener listener);
    static void RemoveListener(ListenerId id);
    // Drops every listener and restores the defaults.
    static void Reset();
};

} // namespace Brasswick::Engine
