#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Engine {
class Routine;
}

namespace Cindral::Hub {

class StatsContainer;

// The statistics of a finished run in the report: a few of its counters, one per line. Writes
// into the label on its own object.
class UIStarholdEndMissionStatsDispatcher : public Brasswick::Engine::Component {
public:
    Brasswick::Engine::Routine Populate(const StatsContainer& stats);

    const std::string& Text() const { return text; }

private:
    std::string text;
};

} // namespace Cindral::Hub
