#pragma once

namespace Brasswick::Log {

class LogTag {
public:
    static constexpr const char* DEFAULT = "default";
    static constexpr const char* TASK = "Task";
    static constexpr const char* ACTION = "Action";
    static constexpr const char* STEP = "Step";
    static constexpr const char* AI = "AI";
    static constexpr const char* HIT = "Hit";
    static constexpr const char* SAVE = "Save";
    static constexpr const char* INPUT = "Input";
    static constexpr const char* SOUND = "Sound";
};

} // namespace Brasswick::Log
