#pragma once

#include "vfx/VFXBallBullet.h"

namespace Cindral::Dungeon::Effects {

// The heavy grav cannon's ball in flight.
class VFXHeavyGravCannonBullet : public VFXBallBullet {
public:
    static constexpr const char* TRAVELLING_SOUND = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_HEAVYgravCANON_Boule";

    VFXHeavyGravCannonBullet() : VFXBallBullet(TRAVELLING_SOUND, false) {}
};

} // namespace Cindral::Dungeon::Effects
