#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The fifth lord's claws: its own sound on a landed hit only, then the shredding or its dodge sound.
class ActionNodeVexilLordTirzhelMelee : public ActionINodeAttackMelee {
public:
    ActionNodeVexilLordTirzhelMelee();
};

} // namespace Cindral::Dungeon::Actions
