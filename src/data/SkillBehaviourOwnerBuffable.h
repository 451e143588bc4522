#pragma once

#include "data/SkillBehaviourBuffList.h"

namespace Cindral::Dungeon::Data {

// The buffs a skill gives its owner when the skill is used.
class SkillBehaviourOwnerBuffable : public SkillBehaviourBuffList<SkillBehaviourOwnerBuffable> {};

} // namespace Cindral::Dungeon::Data
