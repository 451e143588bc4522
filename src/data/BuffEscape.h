#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// A marker: the holder cannot receive opportunity attacks. A holder keeps at most one.
class BuffEscape : public BuffClass<BuffEscape>, public virtual IBuffSingleton { };

} // namespace Cindral::Dungeon::Data
