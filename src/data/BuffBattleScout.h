#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// A marker: a hit of the holder on a target not yet scanned reveals the target's life. A holder
// keeps at most one.
class BuffBattleScout : public BuffClass<BuffBattleScout>, public virtual IBuffSingleton { };

} // namespace Cindral::Dungeon::Data
