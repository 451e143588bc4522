#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// A marker: the holder cannot play its turn. The turn checks look it up by class; a holder
// keeps at most one.
class BuffKnockDown : public BuffClass<BuffKnockDown>, public virtual IBuffSingleton { };

} // namespace Cindral::Dungeon::Data
