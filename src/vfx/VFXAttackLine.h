#pragma once

#include "vfx/VFXLine.h"

namespace Cindral::Dungeon::Effects {

// An aim line from an attacker to what it is forced or about to strike.
class VFXAttackLine : public VFXLine {};

} // namespace Cindral::Dungeon::Effects
