#pragma once

#include "actions/ActionINodeDestroyableDisintegrate.h"

namespace Cindral::Dungeon::Actions {

// The disintegration most units hand out. Noted as "ActionINodeDestroyableDisintegrateDefault
// <unit>"; freeing the cells, the phase-out, the dissolve and the hiding come with the unit
// actions work.
class ActionINodeDestroyableDisintegrateDefault : public ActionINodeDestroyableDisintegrate {
public:
    using ActionINodeDestroyableDisintegrate::ActionINodeDestroyableDisintegrate;

    void ManageGameEffects() override;
};

} // namespace Cindral::Dungeon::Actions
