#pragma once

#include "tasks/attacks/TaskSkillChainWeaponExecute.h"
#include "vfx/VFXNerrowShredderOverloadContainer.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The chain attack of this weapon: its bolts and stray bolts, no effect of its own on the hits.
class TaskSkillNerrowShredderOverloadExecute : public TaskSkillChainWeaponExecute<Effects::VFXNerrowShredderOverloadContainer, &Brasswick::Libraries::VFXLibrary::nerrowShredderOverloadAttack, Effects::VFXNerrowShredderOverloadContainer, &Brasswick::Libraries::VFXLibrary::nerrowShredderOverloadAttack> {
public:
    TaskSkillNerrowShredderOverloadExecute() = default;
    TaskSkillNerrowShredderOverloadExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillChainWeaponExecute<Effects::VFXNerrowShredderOverloadContainer, &Brasswick::Libraries::VFXLibrary::nerrowShredderOverloadAttack, Effects::VFXNerrowShredderOverloadContainer, &Brasswick::Libraries::VFXLibrary::nerrowShredderOverloadAttack>(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
