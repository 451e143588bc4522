#pragma once

#include "vfx/VFXIncendiaryBullet.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart blaster's incendiary shot, with its bullet and explosion particles.
class VFXGlimmartBlasterBullet : public VFXIncendiaryBullet {
public:
    VFXGlimmartBlasterBullet() : VFXIncendiaryBullet(true) {}
};

} // namespace Cindral::Dungeon::Effects
