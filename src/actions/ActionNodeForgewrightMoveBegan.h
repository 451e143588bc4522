#pragma once

#include "actions/ActionINodeSkillableMoveBegan.h"

namespace Cindral::Dungeon::Entities {
class NodeForgewright;
}

namespace Cindral::Dungeon::Actions {

// The commander's start of a walk: the walk trigger, then on mechanical legs one of its two leg
// loops with no fade, the two taking turns walk after walk.
class ActionNodeForgewrightMoveBegan : public ActionINodeSkillableMoveBegan {
public:
    explicit ActionNodeForgewrightMoveBegan(Entities::NodeForgewright* unit);

    void ManageSteps() override;

private:
    Entities::NodeForgewright* unit;
};

} // namespace Cindral::Dungeon::Actions
