#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilWarrior;
}

namespace Cindral::Dungeon::Timelines {

// Turns off the weapon on the warrior's model. Here: it notes the unit
// ("StepNodeVexilWarriorWeaponDisable Warrior"); done at once.
class StepNodeVexilWarriorWeaponDisable : public StepUnitNoted {
public:
    explicit StepNodeVexilWarriorWeaponDisable(Entities::NodeVexilWarrior* node);

    Entities::NodeVexilWarrior* GetNode() const { return node; }

private:
    Entities::NodeVexilWarrior* node;
};

} // namespace Cindral::Dungeon::Timelines
