#pragma once

#include "ui/battle/UIBtnSkill.h"

namespace Cindral::Dungeon::UI {

// A plain skill button of the reload skills; it behaves as the plain one.
class UIBtnSkillReload : public UIBtnSkill {};

} // namespace Cindral::Dungeon::UI
