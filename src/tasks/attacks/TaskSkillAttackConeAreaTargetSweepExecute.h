#pragma once

#include "platform/tweens/Ease.h"
#include "platform/tweens/RotateMode.h"
#include "tasks/attacks/ConeAreaTargetSweepData.h"
#include "tasks/unitturn/TaskINodeSkillableSkillTargetDestroyableExecute.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Effects {
class VFXProjectileContainer;
}
namespace Cindral::Dungeon::Grids {
class AreaRangeCone;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// A flame or beam that sweeps a cone: the attacker turns to one edge, then at its weapon's
// speed to the other while the effect follows the weapon. Every target rolls its own hit, and
// its hurt or dodge plays as the heading passes over it: the records of ConeAreaTargetSweepData
// raise its Attack_Hit and Attack_Hit_End from the effect's every frame. The turn plays on the
// interactive lane 300000, each target on its character lane. The weapon classes give the
// speed, the effect, its muzzle and the impact; this base's own are 80 degrees per second, no
// effect, the owner's centre and nothing.
class TaskSkillAttackConeAreaTargetSweepExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillTargetDestroyableExecute {
public:
    static constexpr float TARGET_WINDOW = 11.0f;
    static constexpr float FIRST_EDGE_SPEED = 360.0f;
    static constexpr float SWEEP_PAUSE = 0.5f;
    static constexpr float LOOK_AT_SPEED = 360.0f;
    static constexpr float CORPSE_WAIT = 1.0f;
    static constexpr float END_WAIT = 1.0f;
    static constexpr float FULL_TURN = 360.0f;
    static constexpr float DEFAULT_SPEED = 80.0f;
    static constexpr LAYER SWEEP_LAYER = LAYER::INTERACTIVE_1;

    TaskSkillAttackConeAreaTargetSweepExecute();
    TaskSkillAttackConeAreaTargetSweepExecute(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillAttackConeAreaTargetSweepExecute() override;

    void SetTargetPoint(const glm::vec3& point) { targetPoint = point; }
    const std::optional<glm::vec3>& GetTargetPoint() const { return targetPoint; }
    const Grids::AreaRangeCone* GetAreaCone() const { return areaCone; }
    const std::vector<ConeAreaTargetSweepData>& GetSweepData() const { return sweepData; }
    // The cone's full opening in degrees; 0 without a cone.
    float GetAngle() const;

    // The sweep's turning speed in degrees per second.
    virtual float GetSpeed() const { return DEFAULT_SPEED; }
    // The effect template that follows the weapon; none here.
    virtual std::string GetVfx() const { return {}; }
    // Where the effect starts: here the owner's centre.
    virtual glm::vec3 GetVfxPoint() const;

    // One frame of the effect: placed at the muzzle facing the weapon's heading out to the
    // cone's reach, then every record updated.
    void OnVfxUpdated(Effects::VFXProjectileContainer* effect);

protected:
    Brasswick::Engine::Routine StartAttack() override;

    // A turn of the weapon: here the owner's pivot, on the lane.
    virtual void Rotate(glm::vec3 eulerAngles, float degreesPerSecond, Brasswick::Engine::Ease easing,
                        Brasswick::Engine::RotateMode rotateMode, LAYER layer);
    // Whose forward is the weapon's heading: the owner's pivot.
    virtual Brasswick::Engine::GameObject* GetVfxBaseTransform() const;
    // Whether the effect's end is held at the muzzle's height.
    virtual bool ChangeVfxYPosition() const { return true; }
    // Run when the sweep hits a unit or reaches a corpse; nothing here.
    virtual Brasswick::Engine::Routine Impact(Entities::INodeDestroyable* target, glm::vec3 destination, LAYER layer);

    Brasswick::Engine::Routine Attack();
    // The hit callback: the impact at the target's centre.
    Brasswick::Engine::Routine Impact(Entities::INodeDestroyable* target, LAYER layer);
    Brasswick::Engine::Routine Dodge(const TargetInfoPtr& info, LAYER layer);
    Brasswick::Engine::Routine Disintegrate(const TargetInfoPtr& info, LAYER layer);

private:
    // The two edge headings, read from the owner's pivot within the frame.
    void EdgeRotations(glm::vec3& start, glm::vec3& end) const;

    std::optional<glm::vec3> targetPoint;
    const Grids::AreaRangeCone* areaCone = nullptr;
    std::vector<ConeAreaTargetSweepData> sweepData;
    // Watched by the effect's callback, which may outlive the task.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

} // namespace Cindral::Dungeon::Attacks::Tasks
