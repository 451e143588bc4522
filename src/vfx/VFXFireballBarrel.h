#pragma once

#include "vfx/VFXBallBarrel.h"

namespace Cindral::Dungeon::Effects {

// The fireball's flash at the star-god's hand.
class VFXFireballBarrel : public VFXBallBarrel {
};

} // namespace Cindral::Dungeon::Effects
