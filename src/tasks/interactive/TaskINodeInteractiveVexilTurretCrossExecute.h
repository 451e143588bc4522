#pragma once

#include "entities/NodeVexilTurretCross.h"
#include "tasks/interactive/TaskINodeInteractive.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Cindral::Dungeon::UnitTurn::Tasks {
class ITaskNodeSkillableSkillAttack;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// A cross turret's shots at a full turn: every active side (right, bottom, left, top) that has a
// unit in reach of its weapon fires once at the first unit found, all searches made before the
// first shot. With no side to fire it shows nothing; otherwise the camera centres on it, its
// health bar comes up for the shots and goes again.
class TaskINodeInteractiveVexilTurretCrossExecute : public TaskINodeInteractive<Entities::NodeVexilTurretCross> {
public:
    static constexpr float CAMERA_TOLERANCE = 2.0f;

    using TaskINodeInteractive::TaskINodeInteractive;

    // A turret may always fire.
    static bool CanExecute(Entities::INodeInteractive* turret);

    // The shots of the active sides in order, each aimed along its side and holding its first
    // target; counts them in nbAttack.
    std::vector<std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableSkillAttack>> Attacks();

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    int nbAttack = 0;

private:
    std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableSkillAttack> Attack(int tag, glm::vec3 direction);
};

} // namespace Cindral::Dungeon::Interactive::Tasks
