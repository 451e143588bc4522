#pragma once

#include "actions/ActionINodeSkillableMoveEnded.h"

namespace Cindral::Dungeon::Actions {

// The end of a walk of a unit with a looping move sound: the walk-end trigger, then the
// loop stopped with the kind's fade.
class ActionINodeSkillableMoveEndedLoop : public ActionINodeSkillableMoveEnded {
public:
    ActionINodeSkillableMoveEndedLoop(Entities::INodeSkillable* unit, Brasswick::Sound::FmodEventInstance* loop, float fade)
        : ActionINodeSkillableMoveEnded(unit), loop(loop), fade(fade)
    {
    }

    void ManageSteps() override
    {
        AppendWalk(Entities::NodeConfig::TRIGGER::Walk_End);
        AppendLoop(loop, fade);
    }

private:
    Brasswick::Sound::FmodEventInstance* loop;
    float fade;
};

} // namespace Cindral::Dungeon::Actions
