#pragma once

#include "actions/ActionINodeSkillableWeaponDisable.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilWarrior;
}

namespace Cindral::Dungeon::Actions {

// Turns off the weapon on the warrior's model; changes no state.
class ActionNodeVexilWarriorWeaponDisable : public ActionINodeSkillableWeaponDisable {
public:
    explicit ActionNodeVexilWarriorWeaponDisable(Entities::NodeVexilWarrior* node);

    void ManageSteps() override;

private:
    Entities::NodeVexilWarrior* node;
};

} // namespace Cindral::Dungeon::Actions
