/*
 * Lists the kinds of log message and declares their printable names.
 */
#pragma once

namespace Brasswick::Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

const char* LogTypeName(LogType type);

} // namespace Brasswick::Engine
