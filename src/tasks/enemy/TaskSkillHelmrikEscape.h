#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// The bodyguard phases itself alone to the safest cell near an allied support unit, else to a
// random cell on the far side of the enemies. Pays first; with no such cell it stays put.
class TaskSkillHelmrikEscape : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillHelmrikEscape() = default;
    TaskSkillHelmrikEscape(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    // The cell choice, for the owner (see HelmrikCellChoice); unlike the rescue, a cell needs
    // no free neighbour.
    Grids::GridNode* FindGridNodeNearUmbrath() const;
    Grids::GridNode* GetSafest(const std::vector<Grids::GridNode*>& candidates) const;
    static float GetMinDistance(const Grids::GridNode& cell, const std::vector<Grids::GridNode*>& cells);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
