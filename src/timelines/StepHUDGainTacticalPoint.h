#pragma once

#include "timelines/StepHUDMark.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class Node;
class INodeSkillable;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::UI {
class HUDTacticalPointGain;
}

namespace Cindral::Dungeon::Timelines {

// Shows the gain of tactical points over a unit ("+ " and the number); done at once. The mark
// used is kept.
class StepHUDGainTacticalPoint : public StepHUDMark {
public:
    StepHUDGainTacticalPoint(Entities::INodeSkillable* node, int number);

    Entities::INodeSkillable* GetNode() const { return node; }
    // Taken when queued: the unit may be gone by the time the step plays.
    const std::string& GetNodeName() const { return nodeName; }
    int GetNumber() const { return number; }
    // The mark the step showed, once it has played.
    UI::HUDTacticalPointGain* GetHud() const { return used.Get(); }

protected:
    void Start() override;

private:
    Entities::INodeSkillable* node;
    Brasswick::Engine::ObjectRef<Entities::Node> held;
    std::string nodeName;
    int number;
    Brasswick::Engine::ObjectRef<UI::HUDTacticalPointGain> used;
};

} // namespace Cindral::Dungeon::Timelines
