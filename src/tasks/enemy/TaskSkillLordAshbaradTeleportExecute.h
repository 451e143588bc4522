#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <glm/vec3.hpp>

#include <optional>

namespace Cindral::Dungeon::Entities {
class NodeVexilLordAshbarad;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// The pillar lord's cycle between its safe base and the battlefield. Paid first; for the pillar
// lord, every use counts and centres the camera on it; once the count reaches the definition's
// turns at the base (`turnsInBattlefield`) it blinks onto the battlefield, once it reaches the
// turns on the battlefield (`turnsInSafety`) back to its base, and each move starts the count
// again. A move with nowhere to go leaves the lord and its count as they are.
class TaskSkillLordAshbaradTeleportExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillLordAshbaradTeleportExecute() = default;
    TaskSkillLordAshbaradTeleportExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillExecute(owner, skill)
    {
    }

    // Where the lord appears on the battlefield: one of its appear points at random, among those
    // with an enemy's centre closer than the lord's movement range, else among all of them. Only
    // points whose cells the lord can stand on and that are free count; none without such a
    // point.
    static std::optional<glm::vec3> selectBattlefieldTeleportPoint(Entities::NodeVexilLordAshbarad* lord);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
