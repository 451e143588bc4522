#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The Quellite rifle's shot: flies and plays as its template says (speed, duration).
class VFXQuelliteRifleContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
