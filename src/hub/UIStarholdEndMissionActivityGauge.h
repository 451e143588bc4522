#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Hub {

// The run's own awakening in the report: the alarm level the run ended on, emptied as it
// joins the campaign's overall gauge. Writes into the label on its own object.
class UIStarholdEndMissionActivityGauge : public Brasswick::Engine::Component {
public:
    void Populate(int alarmLevel);
    void Unfill();

    int Level() const { return level; }

private:
    void Write() const;

    int level = 0;
};

} // namespace Cindral::Hub
