#pragma once

#include "framework/Log/TaggedLogConfig.h"
#include "framework/Logs/ILogConfig.h"

namespace Brasswick::Logs {

using LogConfig = Log::TaggedLogConfig<ILogConfig>;

} // namespace Brasswick::Logs
