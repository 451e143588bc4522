#pragma once

#include "vfx/VFXHeavyGravCannonAnticipation.h"
#include "vfx/VFXHeavyGravCannonBarrel.h"
#include "vfx/VFXHeavyGravCannonBullet.h"
#include "vfx/VFXBallContainer.h"

namespace Cindral::Dungeon::Effects {

// The heavy grav cannon's shot: a charging glow and a muzzle flash, then the growing ball.
class VFXHeavyGravCannonContainer : public VFXBallContainer {
public:
    VFXHeavyGravCannonContainer() : VFXBallContainer(PARTS_TABLE) {}

private:
    static constexpr Brasswick::Engine::ChildPath::Field PARTS_TABLE[PARTS] = {
        Brasswick::Engine::ChildPath::Holding<VFXHeavyGravCannonBullet>("bullet1", "VFXHeavyGravCannonBullet"),
        Brasswick::Engine::ChildPath::Holding<VFXHeavyGravCannonAnticipation>("anticipation", "VFXHeavyGravCannonAnticipation"),
        Brasswick::Engine::ChildPath::Holding<VFXHeavyGravCannonBarrel>("barrel", "VFXHeavyGravCannonBarrel"),
    };
};

} // namespace Cindral::Dungeon::Effects
