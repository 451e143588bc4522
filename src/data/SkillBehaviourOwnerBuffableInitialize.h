#pragma once

#include "data/SkillBehaviourBuffList.h"

namespace Cindral::Dungeon::Data {

// The buffs a skill gives its owner when the unit is initialised. The enhanced-equipment rules
// read these lists, over all of the owner's skills, rather than the owner's buff container.
class SkillBehaviourOwnerBuffableInitialize : public SkillBehaviourBuffList<SkillBehaviourOwnerBuffableInitialize> {};

} // namespace Cindral::Dungeon::Data
