#pragma once

#include "data/IBuff.h"

namespace Cindral::Dungeon::Data {

// A marker: the buff is meant to go when its holder dies. No rule reads it yet.
class IBuffAutoRemoveWhenDead : public virtual IBuff {};

} // namespace Cindral::Dungeon::Data
