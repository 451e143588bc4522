#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// A marker: the holder's hits on health are not reduced by armour.
class BuffIgnoreArmor : public BuffClass<BuffIgnoreArmor> { };

} // namespace Cindral::Dungeon::Data
