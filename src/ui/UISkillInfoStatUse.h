#pragma once

#include "ui/UISkillInfoStat.h"

namespace Cindral::Dungeon::UI {

// The tooltip's use row: pressing it uses the bound skill at once, as the touch use button does.
class UISkillInfoStatUse : public UISkillInfoStat {
public:
    // Plays the skill's use sound once, on the main camera, and asks for the skill's execution.
    void OnClick();
};

} // namespace Cindral::Dungeon::UI
