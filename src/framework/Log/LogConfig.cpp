/*
 * Supplies the engine's default logger as the framework configuration's logger.
 */
#include "framework/Log/LogConfig.h"

#include "platform/framework_support/EngineLogger.h"

namespace Brasswick::Log {

Engine::EngineLogger& LogConfig::GetLogger() { return Engine::EngineLogger::Default(); }

} // namespace Brasswick::Log
