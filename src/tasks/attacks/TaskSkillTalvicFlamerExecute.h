#pragma once

#include "framework/Libraries/VFXLibrary.h"
#include "tasks/attacks/TaskSkillFlamerExecute.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The Talvic flamer's sweep: 40 degrees per second, its flame from the muzzle of the weapon slot its
// item sits in.
class TaskSkillTalvicFlamerExecute : public TaskSkillFlamerExecute {
public:
    static constexpr float SPEED = 40.0f;

    TaskSkillTalvicFlamerExecute() = default;
    TaskSkillTalvicFlamerExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillFlamerExecute(owner, skill) {}

    float GetSpeed() const override { return SPEED; }
    std::string GetVfx() const override { return Effect(&Brasswick::Libraries::VFXLibrary::talvicFlammerAttack); }
    glm::vec3 GetVfxPoint() const override
    {
        return MuzzlePoint(SlotPoint("POINT_VFX_TALVIC_FLAMER_LVL_1_WEAPON_LEFT", "POINT_VFX_TALVIC_FLAMER_LVL_1_WEAPON_RIGHT"));
    }
};

} // namespace Cindral::Dungeon::Attacks::Tasks
