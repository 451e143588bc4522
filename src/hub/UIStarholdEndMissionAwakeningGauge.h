#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Engine {
class Routine;
}

namespace Cindral::Hub {

// The campaign's overall awakening in the report, as a percentage: filled with the countdown
// before the run, then raised by the run's final alarm level, one step per level. Writes into
// the label on its own object.
class UIStarholdEndMissionAwakeningGauge : public Brasswick::Engine::Component {
public:
    static constexpr float kSecondsPerLevel = 0.5f;

    void Populate(int countdown);
    // One step per level, each over kSecondsPerLevel.
    Brasswick::Engine::Routine Fill(int levels);

    int Value() const { return value; }

private:
    void Write() const;

    int value = 0;
};

} // namespace Cindral::Hub
