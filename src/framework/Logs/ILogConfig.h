/*
 * Gives the game systems' configurations an interface type of their own.
 */
#pragma once

#include "framework/Log/LogConfigInterface.h"

namespace Brasswick::Logs {

class LogFamily;
using ILogConfig = Log::LogConfigInterface<LogFamily>;

} // namespace Brasswick::Logs
