#pragma once

#include "actions/ActionINodeSkillableMoveBegan.h"

namespace Cindral::Dungeon::Actions {

// The start of a walk of a unit with a looping move sound: the walk trigger, then the
// loop started with the kind's fade.
class ActionINodeSkillableMoveBeganLoop : public ActionINodeSkillableMoveBegan {
public:
    ActionINodeSkillableMoveBeganLoop(Entities::INodeSkillable* unit, Brasswick::Sound::FmodEventInstance* loop, float fade)
        : ActionINodeSkillableMoveBegan(unit), loop(loop), fade(fade)
    {
    }

    void ManageSteps() override
    {
        AppendWalk(Entities::NodeConfig::TRIGGER::Walk);
        AppendLoop(loop, fade);
    }

private:
    Brasswick::Sound::FmodEventInstance* loop;
    float fade;
};

} // namespace Cindral::Dungeon::Actions
