/*
 * Forwards to the engine log and keeps no state of its own, so switching the enabled flag through
 * one EngineLogger switches it for all of them.
 */
#include "platform/framework_support/EngineLogger.h"

#include "platform/core/Log.h"

#include <string>

namespace Brasswick::Engine {

EngineLogger& EngineLogger::Default()
{
    static EngineLogger logger;
    return logger;
}

bool EngineLogger::LogEnabled() const { return Engine::Log::IsEnabled(); }

void EngineLogger::SetLogEnabled(bool enabled) { Engine::Log::SetEnabled(enabled); }

void EngineLogger::Log(LogType type, std::string_view tag, std::string_view message)
{
    Engine::Log::Message(type, std::string(tag) + ": " + std::string(message));
}

} // namespace Brasswick::Engine
