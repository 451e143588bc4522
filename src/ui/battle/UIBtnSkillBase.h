#pragma once

#include "ui/battle/UIBtnSkill.h"

namespace Cindral::Dungeon::UI {

// A plain skill button of the base attacks; it behaves as the plain one.
class UIBtnSkillBase : public UIBtnSkill {};

} // namespace Cindral::Dungeon::UI
