#pragma once

#include "actions/ActionINodeDestroyableKilledDefault.h"

namespace Cindral::Dungeon::Actions {

// The death of the heavy ravager gun platform, a class of its own so that the kind's death can be told apart and
// grow its own presentation. For now it does what the default death does: the unit dies and
// frees its cells. Noted as "ActionNodeVexilRavagerHeavyKilled <unit>".
class ActionNodeVexilRavagerHeavyKilled : public ActionINodeDestroyableKilledDefault {
public:
    using ActionINodeDestroyableKilledDefault::ActionINodeDestroyableKilledDefault;

protected:
    std::string Kind() const override { return "ActionNodeVexilRavagerHeavyKilled"; }
};

} // namespace Cindral::Dungeon::Actions
