#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The skin-wearer's claws: the strike sound hit or not, then the shredding or its dodge sound.
class ActionNodeVexilRaggantAttackClaws : public ActionINodeAttackMelee {
public:
    ActionNodeVexilRaggantAttackClaws();
};

} // namespace Cindral::Dungeon::Actions
