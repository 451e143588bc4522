#pragma once

#include "tasks/attacks/TaskSkillOrbdroneExecute.h"

#include <memory>

namespace Cindral::Dungeon::Attacks::Tasks {

// The drone's move-or-target flight: a chain of straight moves over the path at the drone's own
// speed, then it follows the picked node, reveals a living scannable unit's life and collects
// from a cognition source there.
class TaskSkillOrbdroneMoveOrTargetExecute : public TaskSkillOrbdroneExecute {
public:
    TaskSkillOrbdroneMoveOrTargetExecute() = default;
    TaskSkillOrbdroneMoveOrTargetExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillOrbdroneExecute(owner, skill) {}
    TaskSkillOrbdroneMoveOrTargetExecute(Entities::INodeSkillable* owner, Data::ISkill* skill, std::shared_ptr<Grids::GridPath> gridPath,
                                         Entities::Node* follow)
        : TaskSkillOrbdroneExecute(owner, skill), gridPath(std::move(gridPath)), follow(follow)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    Brasswick::Engine::Routine CustomBehaviour();
    Brasswick::Engine::Routine RevealLife();

    std::shared_ptr<Grids::GridPath> gridPath;
    Entities::Node* follow = nullptr;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
