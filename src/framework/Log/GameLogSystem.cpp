/*
 * Binds the game systems' facade to its own LogFacade instantiation, so its configuration is
 * stored apart from Log::Log's.
 */
#include "framework/Log/GameLogSystem.h"

#include "framework/Log/LogFacade.h"
#include "framework/Log/LogConfigDefault.h"

namespace Brasswick::Logs {

namespace {
using Facade = Log::LogFacade<ILogConfig, LogConfigDefault>;
}

void GameLogSystem::Initialize(std::shared_ptr<ILogConfig> config) { Facade::Initialize(std::move(config)); }

// Initialize may destroy the configuration referred to here, so do not hold the reference across
// it.
ILogConfig& GameLogSystem::Config() { return *Facade::Current(); }

void GameLogSystem::Write(Engine::LogType type, std::string_view tag, std::string_view message)
{
    Facade::Write(TAG_DEFAULT, type, tag, message);
}

} // namespace Brasswick::Logs
