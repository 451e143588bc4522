#pragma once

#include "tasks/attacks/TaskSkillCircleWeaponExecute.h"
#include "vfx/VFXTorsionCannonHitContainer.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The area attack of this weapon: its blast, sized to the area.
class TaskSkillBrulgothTorsionCannonExecute : public TaskSkillCircleWeaponExecute<Effects::VFXTorsionCannonHitContainer, &Brasswick::Libraries::VFXLibrary::torsionCannonHit, true> {
public:
    TaskSkillBrulgothTorsionCannonExecute() = default;
    TaskSkillBrulgothTorsionCannonExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillCircleWeaponExecute<Effects::VFXTorsionCannonHitContainer, &Brasswick::Libraries::VFXLibrary::torsionCannonHit, true>(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
