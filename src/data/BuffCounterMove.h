#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// A marker: the holder answers attacks with a counter move. A holder keeps at most one.
class BuffCounterMove : public BuffClass<BuffCounterMove>, public virtual IBuffSingleton { };

} // namespace Cindral::Dungeon::Data
