#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The fireball's charging glow at the star-god's hand: its authored particles, sounds and duration.
class VFXFireballAnticipation : public VFX {
};

} // namespace Cindral::Dungeon::Effects
