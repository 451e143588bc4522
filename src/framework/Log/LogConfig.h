#pragma once

#include "framework/Log/ILogConfig.h"
#include "framework/Log/TaggedLogConfig.h"

namespace Brasswick::Log {

using LogConfig = TaggedLogConfig<ILogConfig>;

} // namespace Brasswick::Log
