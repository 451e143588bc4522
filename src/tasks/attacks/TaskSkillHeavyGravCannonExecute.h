#pragma once

#include "tasks/attacks/TaskSkillCircleWeaponExecute.h"
#include "vfx/VFXHeavyGravCannonHitContainer.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The area attack of this weapon: its blast, sized to the area.
class TaskSkillHeavyGravCannonExecute : public TaskSkillCircleWeaponExecute<Effects::VFXHeavyGravCannonHitContainer, &Brasswick::Libraries::VFXLibrary::heavyGravCannonHit, true> {
public:
    TaskSkillHeavyGravCannonExecute() = default;
    TaskSkillHeavyGravCannonExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillCircleWeaponExecute<Effects::VFXHeavyGravCannonHitContainer, &Brasswick::Libraries::VFXLibrary::heavyGravCannonHit, true>(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
