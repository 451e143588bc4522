/*
 * Hands the caller's configuration to the framework's logger, moving the shared pointer along.
 */
#include "framework/Config/Log/Log.h"

#include "framework/Log/Log.h"

namespace Brasswick::Config::Log {

void Log::Initialize(std::shared_ptr<Brasswick::Log::ILogConfig> config)
{
    Brasswick::Log::Log::Initialize(std::move(config));
}

} // namespace Brasswick::Config::Log
