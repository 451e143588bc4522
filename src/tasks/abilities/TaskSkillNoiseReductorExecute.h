#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
class TargetDestroyableInfo;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::Abilities::Tasks {

// The noise reductor's use: the owner prays, the reductor's sound and the area effect at the
// chosen cell (as wide as the skill's reach), then every unit found has its life revealed as a
// scan does. The use is paid last, after the effect.
class TaskSkillNoiseReductorExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    using TargetInfos = std::vector<std::shared_ptr<Grids::TargetDestroyableInfo>>;

    static constexpr float PRAY_WAIT = 1.3f;
    static constexpr float REVEAL_WAIT = 1.5f;

    TaskSkillNoiseReductorExecute();
    TaskSkillNoiseReductorExecute(Entities::INodeSkillable* owner, Data::ISkill* skill, TargetInfos targets,
                                  Grids::GridNode* destination);
    ~TaskSkillNoiseReductorExecute() override;

    const TargetInfos& GetTargets() const { return targets; }
    Grids::GridNode* GetDestination() const { return destination; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    TargetInfos targets;
    Grids::GridNode* destination = nullptr;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
