#pragma once

#include "vfx/VFXLine.h"

namespace Cindral::Dungeon::Effects {

// A defensive link from a protecting unit to the unit it protects.
class VFXDefensiveLine : public VFXLine {};

} // namespace Cindral::Dungeon::Effects
