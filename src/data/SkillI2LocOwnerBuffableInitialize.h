#pragma once

#include "data/SkillBehaviourOwnerBuffableInitialize.h"
#include "data/SkillI2LocBuffList.h"

namespace Cindral::Dungeon::Attacks {

// A skill text value read from the first T among the passive buffs the skill gives its owner
// when it is set up.
template <class T>
class SkillI2LocOwnerBuffableInitialize : public SkillI2LocBuffList<Data::SkillBehaviourOwnerBuffableInitialize, T> {};

} // namespace Cindral::Dungeon::Attacks
