/*
 * Supplies the engine's default logger as the game systems' configuration logger.
 */
#include "framework/Logs/LogConfig.h"

#include "platform/framework_support/EngineLogger.h"

namespace Brasswick::Logs {

Engine::EngineLogger& LogConfig::GetLogger() { return Engine::EngineLogger::Default(); }

} // namespace Brasswick::Logs
