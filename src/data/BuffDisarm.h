#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// A marker: the holder can neither attack nor act. The movement and action checks look it up by class;
// a holder keeps at most one.
class BuffDisarm : public BuffClass<BuffDisarm>, public virtual IBuffSingleton { };

} // namespace Cindral::Dungeon::Data
