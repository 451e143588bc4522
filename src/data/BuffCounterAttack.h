#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// A marker: the holder answers attacks with a counter-attack. A holder keeps at most one.
class BuffCounterAttack : public BuffClass<BuffCounterAttack>, public virtual IBuffSingleton { };

} // namespace Cindral::Dungeon::Data
