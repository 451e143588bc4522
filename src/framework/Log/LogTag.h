#pragma once

#include "framework/Config/Log/LogTag.h"

namespace Brasswick::Log {

// The framework's default tag, with the game's eight (TASK ... SOUND) from the log
// configuration's own list.
class LogTag : public Config::Log::LogTag {
public:
    static constexpr const char* DEFAULT = "default";
};

} // namespace Brasswick::Log
