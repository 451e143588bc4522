#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The melee charge: paid first, the unit runs to the end of its run and strikes; its cell
// changes at once. Each enemy in front, on a lane of its own, takes the skill's target buffs, a
// hit of no damage and a push of 3 cells away from the charger; an enemy dead since the aim is
// disintegrated instead. Without a destination it ends at once, unpaid.
class TaskSkillMeleeProtocolExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    using Enemies = std::vector<Entities::INodeControllable*>;

    TaskSkillMeleeProtocolExecute() = default;
    TaskSkillMeleeProtocolExecute(Entities::INodeSkillable* owner, Data::ISkill* skill, Grids::GridNode* destination,
                                  std::shared_ptr<Enemies> enemies);

    Grids::GridNode* GetDestination() const { return destination; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Brasswick::Engine::Routine Strike(Entities::INodeControllable* entry, int index, glm::vec3 direction);
    Brasswick::Engine::Routine End();

    Grids::GridNode* destination = nullptr;
    std::shared_ptr<Enemies> enemies;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
