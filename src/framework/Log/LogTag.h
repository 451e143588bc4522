#pragma once

namespace Brasswick::Log {

class LogTag {
public:
    static constexpr const char* DEFAULT = "default";
    static constexpr const char* INPUT = "Input";
    static constexpr const char* SOUND = "Sound";
};

} // namespace Brasswick::Log
