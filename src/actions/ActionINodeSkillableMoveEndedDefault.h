#pragma once

#include "actions/ActionINodeSkillableMoveEnded.h"

namespace Cindral::Dungeon::Actions {

// The end of a walk of a unit without its own: the walk-end trigger only.
class ActionINodeSkillableMoveEndedDefault : public ActionINodeSkillableMoveEnded {
public:
    using ActionINodeSkillableMoveEnded::ActionINodeSkillableMoveEnded;

    void ManageSteps() override { AppendWalk(Entities::NodeConfig::TRIGGER::Walk_End); }
};

} // namespace Cindral::Dungeon::Actions
