#pragma once

#include "framework/Libraries/VFXLibrary.h"
#include "tasks/attacks/TaskSkillFlamerExecute.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The Brazimor combustor's sweep: 80 degrees per second, its flame from the muzzle of the weapon slot its
// item sits in.
class TaskSkillBrazimorCombustorExecute : public TaskSkillFlamerExecute {
public:
    static constexpr float SPEED = 80.0f;

    TaskSkillBrazimorCombustorExecute() = default;
    TaskSkillBrazimorCombustorExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillFlamerExecute(owner, skill) {}

    float GetSpeed() const override { return SPEED; }
    std::string GetVfx() const override { return Effect(&Brasswick::Libraries::VFXLibrary::brazimorCombustorAttack); }
    glm::vec3 GetVfxPoint() const override
    {
        return MuzzlePoint(SlotPoint("POINT_VFX_BRAZIMOR_COMBUSTOR_LVL_1_WEAPON_LEFT", "POINT_VFX_BRAZIMOR_COMBUSTOR_LVL_1_WEAPON_RIGHT"));
    }
};

} // namespace Cindral::Dungeon::Attacks::Tasks
