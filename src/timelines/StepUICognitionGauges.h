#pragma once

#include "platform/scene/ObjectRef.h"
#include "timelines/StepUIElement.h"

#include <functional>
#include <string>

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::UI {
class UICognitionGauge;
}

namespace Cindral::Dungeon::Timelines {

// Base of the steps that show a side's cognition points on the mission's two gauges, the battle
// screen's and the exploration screen's: either may be the one on screen, so both are driven.
// Done in the frame they start; a gauge missing from the interface is one error and the step is
// done on its next frame (the other gauge is still driven).
class StepUICognitionGauges : public StepUIElement {
public:
    // The side, or null once it is gone.
    Entities::NodePlayer* GetSide() const { return side.Get(); }
    // The side's object's name when queued ("none" without a side).
    const std::string& GetSideName() const { return sideName; }
    // The side's tactical points when the step was queued; 0 without a side.
    int GetTacticalPoint() const { return tacticalPoint; }

protected:
    explicit StepUICognitionGauges(Entities::NodePlayer* side);

    // The side's points now; what it held when queued once it is gone (a lost battle destroys
    // the sides while the queue still holds the step).
    int CurrentPoints() const;
    // The battle gauge, then the exploration gauge.
    void ForEachGauge(const std::function<void(UI::UICognitionGauge&)>& call);

private:
    Brasswick::Engine::ObjectRef<Entities::NodePlayer> side;
    std::string sideName;
    int tacticalPoint = 0;
};

} // namespace Cindral::Dungeon::Timelines
