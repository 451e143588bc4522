#pragma once

#include "framework/Log/LogConfigInterface.h"

// The two configuration families: the framework's log facade (Log::Log) and the game systems'
// one (Logs::GameLogSystem) take configurations of distinct types.
namespace Brasswick::Log {

class LogFamily;
using ILogConfig = LogConfigInterface<LogFamily>;

} // namespace Brasswick::Log

namespace Brasswick::Logs {

class LogFamily;
using ILogConfig = Log::LogConfigInterface<LogFamily>;

} // namespace Brasswick::Logs
