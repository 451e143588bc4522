#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// A marker read when the weapon-spirit outcome of the holder's attack is chosen. A holder keeps
// at most one.
class BuffBlessedWeapons : public BuffClass<BuffBlessedWeapons>, public virtual IBuffSingleton { };

} // namespace Cindral::Dungeon::Data
