#pragma once

#include "tasks/attacks/TaskSkillLightningChainExecute.h"
#include "vfx/VFXZephelRifleLightningContainer.h"
#include "vfx/VFXZephelRifleLightningFloorContainer.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The chain attack of this weapon: its lightning bolts, the electric effect on every chained unit and at the main hit.
class TaskSkillZephelRifleExecute : public TaskSkillLightningChainExecute<Effects::VFXZephelRifleLightningContainer, &Brasswick::Libraries::VFXLibrary::zephelRifleLigthning, Effects::VFXZephelRifleLightningFloorContainer, &Brasswick::Libraries::VFXLibrary::zephelRifleLigthningFloor, false> {
public:
    TaskSkillZephelRifleExecute() = default;
    TaskSkillZephelRifleExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillLightningChainExecute<Effects::VFXZephelRifleLightningContainer, &Brasswick::Libraries::VFXLibrary::zephelRifleLigthning, Effects::VFXZephelRifleLightningFloorContainer, &Brasswick::Libraries::VFXLibrary::zephelRifleLigthningFloor, false>(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
