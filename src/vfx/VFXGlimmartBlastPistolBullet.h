#pragma once

#include "vfx/VFXIncendiaryBullet.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart blast pistol's shot, with its bullet particles.
class VFXGlimmartBlastPistolBullet : public VFXIncendiaryBullet {
public:
    VFXGlimmartBlastPistolBullet() : VFXIncendiaryBullet(false) {}
};

} // namespace Cindral::Dungeon::Effects
