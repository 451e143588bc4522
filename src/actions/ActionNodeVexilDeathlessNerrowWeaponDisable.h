#pragma once

#include "actions/ActionINodeSkillableWeaponDisable.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilDeathlessNerrow;
}

namespace Cindral::Dungeon::Actions {

// Turns off the weapon on the deathless one's model; changes no state.
class ActionNodeVexilDeathlessNerrowWeaponDisable : public ActionINodeSkillableWeaponDisable {
public:
    explicit ActionNodeVexilDeathlessNerrowWeaponDisable(Entities::NodeVexilDeathlessNerrow* node);

    void ManageSteps() override;

private:
    Entities::NodeVexilDeathlessNerrow* node;
};

} // namespace Cindral::Dungeon::Actions
