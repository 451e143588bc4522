#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// Holds damage or received-damage modifiers; side-wide buffs generate it.
class BuffDamageIncrease : public BuffClass<BuffDamageIncrease> { };

} // namespace Cindral::Dungeon::Data
