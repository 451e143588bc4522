#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// A marker: the holder cannot move. The movement and action checks look it up by class;
// a holder keeps at most one.
class BuffImmobilize : public BuffClass<BuffImmobilize>, public virtual IBuffSingleton { };

} // namespace Cindral::Dungeon::Data
