#pragma once

#include "tasks/attacks/TaskSkillLightningChainExecute.h"
#include "vfx/VFXHeavyZephelRifleLightningContainer.h"
#include "vfx/VFXHeavyZephelRifleLightningFloorContainer.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The chain attack of this weapon: its lightning bolts and the electric effect on every chained unit; the step lane waits for the wielder's swing to end.
class TaskSkillZephelScourgeExecute : public TaskSkillLightningChainExecute<Effects::VFXHeavyZephelRifleLightningContainer, &Brasswick::Libraries::VFXLibrary::heavyZephelRifleLigthning, Effects::VFXHeavyZephelRifleLightningFloorContainer, &Brasswick::Libraries::VFXLibrary::heavyZephelRifleLigthningFloor, true> {
public:
    TaskSkillZephelScourgeExecute() = default;
    TaskSkillZephelScourgeExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillLightningChainExecute<Effects::VFXHeavyZephelRifleLightningContainer, &Brasswick::Libraries::VFXLibrary::heavyZephelRifleLigthning, Effects::VFXHeavyZephelRifleLightningFloorContainer, &Brasswick::Libraries::VFXLibrary::heavyZephelRifleLigthningFloor, true>(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
