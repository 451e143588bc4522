#pragma once

#include "vfx/VFXIncendiaryBullet.h"

namespace Cindral::Dungeon::Effects {

// The heavy Glimmart blaster's incendiary shot, with its bullet and explosion particles.
class VFXHeavyGlimmartBlasterBullet : public VFXIncendiaryBullet {
public:
    VFXHeavyGlimmartBlasterBullet() : VFXIncendiaryBullet(true) {}
};

} // namespace Cindral::Dungeon::Effects
