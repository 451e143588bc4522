#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// Protects its holder from acid, burn and Zorrik movement buffs: the add action lets one in a turn
// shorter, or not at all when it has a turn or less left.
class BuffCleansePassive : public BuffClass<BuffCleansePassive> { };

} // namespace Cindral::Dungeon::Data
