#pragma once

#include "platform/core/LogType.h"

#include <string_view>

namespace Brasswick::Engine {

// The engine's logger as an object that configurations can hold: its enabled flag is the
// engine log's, and a tagged message goes to the engine log as "<tag>: <message>".
class EngineLogger {
public:
    static EngineLogger& Default();

    bool LogEnabled() const;
    void SetLogEnabled(bool enabled);
    void Log(LogType type, std::string_view tag, std::string_view message);
};

} // namespace Brasswick::Engine
