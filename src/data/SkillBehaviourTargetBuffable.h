#pragma once

#include "data/SkillBehaviourBuffList.h"

namespace Cindral::Dungeon::Data {

// The buffs a skill gives the skill's targets.
class SkillBehaviourTargetBuffable : public SkillBehaviourBuffList<SkillBehaviourTargetBuffable> {};

} // namespace Cindral::Dungeon::Data
