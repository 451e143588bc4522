/*
 * Forwards the framework's log facade to its LogFacade instantiation, which holds the
 * configuration, and lets the game-level facade set that same one.
 */
#include "framework/Log/Log.h"

#include "framework/Log/LogConfigDefault.h"
#include "framework/Log/LogFacade.h"

namespace Brasswick::Log {

namespace {
using Facade = LogFacade<ILogConfig, LogConfigDefault>;
}

void Log::Initialize(std::shared_ptr<ILogConfig> config) { Facade::Initialize(std::move(config)); }

ILogConfig& Log::Config() { return *Facade::Current(); }

void Log::Write(Engine::LogType type, std::string_view tag, std::string_view message)
{
    Facade::Write(LogTag::DEFAULT, type, tag, message);
}

} // namespace Brasswick::Log

namespace Brasswick::Config::Log {

// Replaces the configuration of Log::Log itself, so framework messages are filtered by it too.
void Log::Initialize(std::shared_ptr<Brasswick::Log::ILogConfig> config)
{
    Brasswick::Log::Log::Initialize(std::move(config));
}

} // namespace Brasswick::Config::Log
