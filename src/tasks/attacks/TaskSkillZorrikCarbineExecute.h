#pragma once

#include "tasks/attacks/TaskSkillChainWeaponExecute.h"
#include "vfx/VFXZorrikCarbineLightningContainer.h"
#include "vfx/VFXZorrikCarbineLightningFloorContainer.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The chain attack of this weapon: its bolts and stray bolts, no effect of its own on the hits.
class TaskSkillZorrikCarbineExecute : public TaskSkillChainWeaponExecute<Effects::VFXZorrikCarbineLightningContainer, &Brasswick::Libraries::VFXLibrary::zorrikCarbineLightningAttack, Effects::VFXZorrikCarbineLightningFloorContainer, &Brasswick::Libraries::VFXLibrary::zorrikCarbineLigthningFloor> {
public:
    TaskSkillZorrikCarbineExecute() = default;
    TaskSkillZorrikCarbineExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillChainWeaponExecute<Effects::VFXZorrikCarbineLightningContainer, &Brasswick::Libraries::VFXLibrary::zorrikCarbineLightningAttack, Effects::VFXZorrikCarbineLightningFloorContainer, &Brasswick::Libraries::VFXLibrary::zorrikCarbineLigthningFloor>(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
