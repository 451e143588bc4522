#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

namespace Cindral::Dungeon::Data {

// The Raggant units' movement bonus, taken away with the bleeding target. A holder keeps at most
// one.
class BuffRaggantMovement : public BuffClass<BuffRaggantMovement>, public virtual IBuffSingleton { };

} // namespace Cindral::Dungeon::Data
