#pragma once

#include "vfx/VFXProjectile.h"

namespace Cindral::Dungeon::Effects {

// One slug of the brute pistol's burst: the straight flight, ended by its arrival.
class VFXBrutePistolBullet : public VFXProjectile {
};

} // namespace Cindral::Dungeon::Effects
