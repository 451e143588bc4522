#pragma once

#include "vfx/VFXBallBullet.h"

namespace Cindral::Dungeon::Effects {

// The star-god's fireball in flight; its trails are cleared before each play.
class VFXFireballBullet : public VFXBallBullet {
public:
    static constexpr const char* TRAVELLING_SOUND = "event:/SFX/ATTAQUE_VFX_VEXIL/M_sfx_VFXAttaqueN_ORRIVAX_petiteBoule";

    VFXFireballBullet() : VFXBallBullet(TRAVELLING_SOUND, true) {}
};

} // namespace Cindral::Dungeon::Effects
