#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// The berserk state of the enemy guard unit, given and taken by its shield rule. A holder keeps
// at most one.
class BuffSepulchanBerserk : public BuffClass<BuffSepulchanBerserk>, public virtual IBuffSingleton { };

} // namespace Cindral::Dungeon::Data
