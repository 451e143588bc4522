#pragma once

#include "tasks/abilities/TaskSkillUtilityUseExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The electric generator: the utility's use with its own sound. Made from the skill's template only.
class TaskSkillElectricGeneratorExecute : public TaskSkillUtilityUseExecute {
public:
    TaskSkillElectricGeneratorExecute() = default;

protected:
    const char* UseSound() const override { return "event:/UI/UI_ARMES_et_UTILITIES/M_UI_USE_ElectricGen"; }
};

} // namespace Cindral::Dungeon::Abilities::Tasks
