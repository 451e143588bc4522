#pragma once

#include "actions/ActionINodeDestroyableKilled.h"

namespace Cindral::Dungeon::Actions {

// The death most units hand out: the unit dies and frees its cells. Noted as
// "ActionINodeDestroyableKilledDefault <unit>"; its death animation and the wait for the
// animation's end come with the unit actions work.
class ActionINodeDestroyableKilledDefault : public ActionINodeDestroyableKilled {
public:
    using ActionINodeDestroyableKilled::ActionINodeDestroyableKilled;

protected:
    std::string Kind() const override { return "ActionINodeDestroyableKilledDefault"; }
};

} // namespace Cindral::Dungeon::Actions
