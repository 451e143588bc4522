#pragma once

#include "data/EquipmentBehaviourData.h"

namespace Cindral::Dungeon::Data {

// The record of the skill-bar flag: nothing changes in play, so it holds nothing.
class EquipmentBehaviourMainBarData : public EquipmentBehaviourData {};

} // namespace Cindral::Dungeon::Data
