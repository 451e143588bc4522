#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// A marker: the holder's hits are critical. A holder keeps at most one.
class BuffCriticalShot : public BuffClass<BuffCriticalShot>, public virtual IBuffSingleton { };

} // namespace Cindral::Dungeon::Data
