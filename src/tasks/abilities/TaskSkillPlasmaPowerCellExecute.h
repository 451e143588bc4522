#pragma once

#include "tasks/abilities/TaskSkillUtilityUseExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The plasma power cell: the utility's use with its own sound. Made from the skill's template only.
class TaskSkillPlasmaPowerCellExecute : public TaskSkillUtilityUseExecute {
public:
    TaskSkillPlasmaPowerCellExecute() = default;

protected:
    const char* UseSound() const override { return "event:/UI/UI_ARMES_et_UTILITIES/M_UI_USE_PlasmaPowerCell"; }
};

} // namespace Cindral::Dungeon::Abilities::Tasks
