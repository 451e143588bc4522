#pragma once

#include "tasks/attacks/TaskSkillFlamerExecute.h"

namespace Cindral::Dungeon::Entities {
class NodeUlmarothRobot;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// The battle robot's combustor: the robot's firing animation starts the sweep, which turns its
// flamer mount instead of the whole robot (X and Z kept, world space) while the flame follows
// the mount at its own height; at the end the mount turns back to its rest and the firing
// animation ends. On another unit the unit itself turns. Whether it sweeps a full circle is
// the skill's cone angle.
class TaskSkillUlmarothRobotBrazimorCombustorExecute : public TaskSkillFlamerExecute {
public:
    static constexpr float SPEED = 80.0f;
    static constexpr float MOUNT_REST_SPEED = 360.0f;

    TaskSkillUlmarothRobotBrazimorCombustorExecute();
    TaskSkillUlmarothRobotBrazimorCombustorExecute(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillUlmarothRobotBrazimorCombustorExecute() override;

    float GetSpeed() const override { return SPEED; }
    std::string GetVfx() const override;
    glm::vec3 GetVfxPoint() const override;

protected:
    Brasswick::Engine::Routine StartAttack() override;
    void Rotate(glm::vec3 eulerAngles, float degreesPerSecond, Brasswick::Engine::Ease easing, Brasswick::Engine::RotateMode rotateMode,
                LAYER layer) override;
    Brasswick::Engine::GameObject* GetVfxBaseTransform() const override;
    bool ChangeVfxYPosition() const override { return false; }

private:
    // The robot's mount, or null (one warning) for a robot without one or another unit.
    Brasswick::Engine::GameObject* Mount() const;

    Entities::NodeUlmarothRobot* nodeUlmarothRobot = nullptr;
    mutable bool mountWarned = false;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
