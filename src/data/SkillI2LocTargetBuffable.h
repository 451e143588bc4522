#pragma once

#include "data/SkillBehaviourTargetBuffable.h"
#include "data/SkillI2LocBuffList.h"

namespace Cindral::Dungeon::Attacks {

// A skill text value read from the first T among the buffs the skill puts on its targets.
template <class T>
class SkillI2LocTargetBuffable : public SkillI2LocBuffList<Data::SkillBehaviourTargetBuffable, T> {};

} // namespace Cindral::Dungeon::Attacks
