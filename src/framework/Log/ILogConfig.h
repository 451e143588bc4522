#pragma once

#include "framework/Log/LogConfigInterface.h"

namespace Brasswick::Log {

class LogFamily;
using ILogConfig = LogConfigInterface<LogFamily>;

} // namespace Brasswick::Log
