/*
 * Keeps one configuration for the game systems' logging and passes on only messages whose tag it
 * accepts.
 */
#include "framework/Logs/GameLogSystem.h"

#include "framework/Logs/LogConfigDefault.h"
#include "platform/framework_support/EngineLogger.h"

#include <stdexcept>
#include <string>

namespace Brasswick::Logs {

namespace {
std::shared_ptr<ILogConfig>& Current()
{
    // Built on first use, so Config and Write work before Initialize.
    static std::shared_ptr<ILogConfig> config = std::make_shared<LogConfigDefault>();
    return config;
}
} // namespace

void GameLogSystem::Initialize(std::shared_ptr<ILogConfig> config)
{
    if (!config) throw std::invalid_argument("[Log] There is no config");
    Current() = std::move(config);
    // ActiveLog is read only here, so a changed answer needs another Initialize to reach the
    // logger.
    Current()->GetLogger().SetLogEnabled(Current()->ActiveLog());
}

ILogConfig& GameLogSystem::Config() { return *Current(); }

void GameLogSystem::Write(Engine::LogType type, std::string_view tag, std::string_view message)
{
    ILogConfig& config = *Current();
    if (tag == TAG_DEFAULT || config.GetAvailableTags().count(std::string(tag)) > 0) {
        config.GetLogger().Log(type, tag, message);
    }
}

} // namespace Brasswick::Logs
