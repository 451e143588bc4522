#pragma once

#include "actions/ActionINodeDestroyableKilledDefault.h"

namespace Cindral::Dungeon::Actions {

// The death of a unit that will stand up again: the default death, except that the downed unit
// keeps its cells (the knock-out that follows keeps them blocked). It still dies.
class ActionINodeDestroyableKilledForgewrightRevivable : public ActionINodeDestroyableKilledDefault {
public:
    using ActionINodeDestroyableKilledDefault::ActionINodeDestroyableKilledDefault;

    bool SetWalkable() override { return false; }
};

} // namespace Cindral::Dungeon::Actions
