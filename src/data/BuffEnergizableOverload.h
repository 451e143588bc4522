#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// A marker no rule reads yet. A holder keeps at most one.
class BuffEnergizableOverload : public BuffClass<BuffEnergizableOverload>, public virtual IBuffSingleton { };

} // namespace Cindral::Dungeon::Data
