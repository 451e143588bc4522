#pragma once

#include "tasks/attacks/TaskSkillLightningChainExecute.h"
#include "vfx/VFXZephelPistolLightningContainer.h"
#include "vfx/VFXZephelPistolLightningFloorContainer.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The chain attack of this weapon: its lightning bolts, the electric effect on every chained unit and at the main hit.
class TaskSkillZephelPistolExecute : public TaskSkillLightningChainExecute<Effects::VFXZephelPistolLightningContainer, &Brasswick::Libraries::VFXLibrary::zephelPistolLigthning, Effects::VFXZephelPistolLightningFloorContainer, &Brasswick::Libraries::VFXLibrary::zephelPistolLigthningFloor, false> {
public:
    TaskSkillZephelPistolExecute() = default;
    TaskSkillZephelPistolExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillLightningChainExecute<Effects::VFXZephelPistolLightningContainer, &Brasswick::Libraries::VFXLibrary::zephelPistolLigthning, Effects::VFXZephelPistolLightningFloorContainer, &Brasswick::Libraries::VFXLibrary::zephelPistolLigthningFloor, false>(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
