#pragma once

#include "actions/ActionINodeDestroyableKilled.h"

namespace Cindral::Dungeon::Actions {

// The death most units hand out: the unit's cells are freed (rescan) and it dies; then, on the
// action's lane, the end of its dying hurt animation is awaited (10 s at most), the death
// trigger plays until its animation state ends and the selection marker is hidden.
class ActionINodeDestroyableKilledDefault : public ActionINodeDestroyableKilled {
public:
    using ActionINodeDestroyableKilled::ActionINodeDestroyableKilled;

    void ManageSteps() override { AppendDefaultDeathSteps(); }
};

} // namespace Cindral::Dungeon::Actions
