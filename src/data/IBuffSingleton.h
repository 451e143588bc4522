#pragma once

#include "data/IBuff.h"

namespace Cindral::Dungeon::Data {

// A holder keeps at most one buff of this kind: adding one evicts the held buffs of its class
// and of its ancestor classes.
class IBuffSingleton : public virtual IBuff {};

} // namespace Cindral::Dungeon::Data
