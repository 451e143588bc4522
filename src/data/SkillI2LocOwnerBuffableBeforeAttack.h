#pragma once

#include "data/SkillBehaviourOwnerBuffableBeforeAttack.h"
#include "data/SkillI2LocBuffList.h"

namespace Cindral::Dungeon::Attacks {

// A skill text value read from the first T among the buffs given to the owner just before its
// attack.
template <class T>
class SkillI2LocOwnerBuffableBeforeAttack : public SkillI2LocBuffList<Data::SkillBehaviourOwnerBuffableBeforeAttack, T> {};

} // namespace Cindral::Dungeon::Attacks
