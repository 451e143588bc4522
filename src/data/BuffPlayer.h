#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// A buff given to a side. Here: the class that side-wide kinds derive from; the side passes it on
// to its units through the side's buff tasks.
class BuffPlayer : public BuffClass<BuffPlayer> {};

} // namespace Cindral::Dungeon::Data
