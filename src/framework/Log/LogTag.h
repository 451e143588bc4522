#pragma once

namespace Brasswick::Config::Log {

// The game's log tags.
class LogTag {
public:
    static constexpr const char* TASK = "Task";
    static constexpr const char* ACTION = "Action";
    static constexpr const char* STEP = "Step";
    static constexpr const char* AI = "AI";
    static constexpr const char* HIT = "Hit";
    static constexpr const char* SAVE = "Save";
    static constexpr const char* INPUT = "Input";
    static constexpr const char* SOUND = "Sound";
};

} // namespace Brasswick::Config::Log

namespace Brasswick::Log {

// The framework's default tag, with the game's eight (TASK ... SOUND) from the log
// configuration's own list.
class LogTag : public Config::Log::LogTag {
public:
    static constexpr const char* DEFAULT = "default";
};

} // namespace Brasswick::Log
