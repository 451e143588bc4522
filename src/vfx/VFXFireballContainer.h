#pragma once

#include "vfx/VFXFireballAnticipation.h"
#include "vfx/VFXFireballBarrel.h"
#include "vfx/VFXFireballBullet.h"
#include "vfx/VFXBallContainer.h"

namespace Cindral::Dungeon::Effects {

// The star-god's fireball: a charging glow and a flash at the hand, then the growing ball.
class VFXFireballContainer : public VFXBallContainer {
public:
    VFXFireballContainer() : VFXBallContainer(PARTS_TABLE) {}

private:
    static constexpr Brasswick::Engine::ChildPath::Field PARTS_TABLE[PARTS] = {
        Brasswick::Engine::ChildPath::Holding<VFXFireballBullet>("bullet1", "VFXFireballBullet"),
        Brasswick::Engine::ChildPath::Holding<VFXFireballAnticipation>("anticipation", "VFXFireballAnticipation"),
        Brasswick::Engine::ChildPath::Holding<VFXFireballBarrel>("barrel", "VFXFireballBarrel"),
    };
};

} // namespace Cindral::Dungeon::Effects
