#pragma once

#include "vfx/VFXIncendiaryBullet.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart Vipristle's shot, with its bullet particles.
class VFXGlimmartVipristleBullet : public VFXIncendiaryBullet {
public:
    VFXGlimmartVipristleBullet() : VFXIncendiaryBullet(false) {}
};

} // namespace Cindral::Dungeon::Effects
