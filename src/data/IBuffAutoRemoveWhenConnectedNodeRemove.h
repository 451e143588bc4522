#pragma once

#include "data/IBuff.h"

namespace Cindral::Dungeon::Data {

// A marker: the buff is meant to go when the node it is connected to is removed. No rule reads it
// yet.
class IBuffAutoRemoveWhenConnectedNodeRemove : public virtual IBuff {};

} // namespace Cindral::Dungeon::Data
