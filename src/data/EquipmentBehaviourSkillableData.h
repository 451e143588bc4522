#pragma once

#include "data/EquipmentBehaviourData.h"

namespace Cindral::Dungeon::Data {

// The record of the skills an item gives: nothing changes in play, so it holds nothing.
class EquipmentBehaviourSkillableData : public EquipmentBehaviourData {};

} // namespace Cindral::Dungeon::Data
