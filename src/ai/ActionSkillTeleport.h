#pragma once

#include "ai/ActionINodeControllableSkill.h"

#include <memory>

namespace Cindral::Dungeon::Enemy::Tasks {
class ITaskINodeSkillableTeleport;
}

namespace Cindral::Dungeon::AI {

// Puts the unit on the plan's move destination through the skill's execution, which must be a
// teleport (ITaskINodeSkillableTeleport). Another execution is refused at the pre-check with two
// logged errors: nothing is run, and the node fails rather than report a teleport that did not
// happen.
class ActionSkillTeleport : public ActionINodeControllableSkill {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    // The skill's fresh execution when it is a teleport; otherwise none, with the two errors.
    std::shared_ptr<Enemy::Tasks::ITaskINodeSkillableTeleport> GetTask();

protected:
    // The plan or its move destination is missing, or the execution is no teleport.
    bool IsFailure() override;
    Brasswick::Engine::Routine Task() override;
};

} // namespace Cindral::Dungeon::AI
