#pragma once

#include "tasks/attacks/TaskSkillCircleWeaponExecute.h"
#include "vfx/VFXFireballHitContainer.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The area attack of this weapon: its blast at the template's own size.
class TaskSkillOrrivaxFireAttackExecute : public TaskSkillCircleWeaponExecute<Effects::VFXFireballHitContainer, &Brasswick::Libraries::VFXLibrary::fireballHit, false> {
public:
    TaskSkillOrrivaxFireAttackExecute() = default;
    TaskSkillOrrivaxFireAttackExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillCircleWeaponExecute<Effects::VFXFireballHitContainer, &Brasswick::Libraries::VFXLibrary::fireballHit, false>(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
