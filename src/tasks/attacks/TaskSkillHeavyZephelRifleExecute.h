#pragma once

#include "tasks/attacks/TaskSkillLightningChainExecute.h"
#include "vfx/VFXHeavyZephelRifleLightningContainer.h"
#include "vfx/VFXHeavyZephelRifleLightningFloorContainer.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The chain attack of this weapon: its lightning bolts, the electric effect on every chained unit and at the main hit.
class TaskSkillHeavyZephelRifleExecute : public TaskSkillLightningChainExecute<Effects::VFXHeavyZephelRifleLightningContainer, &Brasswick::Libraries::VFXLibrary::heavyZephelRifleLigthning, Effects::VFXHeavyZephelRifleLightningFloorContainer, &Brasswick::Libraries::VFXLibrary::heavyZephelRifleLigthningFloor, false> {
public:
    TaskSkillHeavyZephelRifleExecute() = default;
    TaskSkillHeavyZephelRifleExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillLightningChainExecute<Effects::VFXHeavyZephelRifleLightningContainer, &Brasswick::Libraries::VFXLibrary::heavyZephelRifleLigthning, Effects::VFXHeavyZephelRifleLightningFloorContainer, &Brasswick::Libraries::VFXLibrary::heavyZephelRifleLigthningFloor, false>(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
