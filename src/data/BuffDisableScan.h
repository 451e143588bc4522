#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// A marker: the holder cannot be scanned (its life is not revealed, the drone's attach passes over
// it). A holder keeps at most one.
class BuffDisableScan : public BuffClass<BuffDisableScan>, public virtual IBuffSingleton { };

} // namespace Cindral::Dungeon::Data
