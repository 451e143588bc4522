#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// A marker: the unit the enemy's Raggant units hunt. A holder keeps at most one.
class BuffRaggantBleedingTarget : public BuffClass<BuffRaggantBleedingTarget>, public virtual IBuffSingleton { };

} // namespace Cindral::Dungeon::Data
