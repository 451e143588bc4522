#pragma once

#include "actions/ActionINodeDestroyableKilled.h"

namespace Cindral::Dungeon::Actions {

// The death of a unit that will stand up again: it dies but keeps its cells occupied; no steps
// of its own.
class ActionINodeDestroyableKilledForgewrightRevivable : public ActionINodeDestroyableKilled {
public:
    using ActionINodeDestroyableKilled::ActionINodeDestroyableKilled;

protected:
    std::string Kind() const override { return "ActionINodeDestroyableKilledForgewrightRevivable"; }
};

} // namespace Cindral::Dungeon::Actions
