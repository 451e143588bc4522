#pragma once

#include "blackbox/GameEffect.h"

namespace Cindral::Dungeon::Exploration {
class Room;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Makes the room the battle's room (null clears it).
class GameEffectSetRoom : public GameEffect {
public:
    explicit GameEffectSetRoom(Exploration::Room* room);

    void Apply() override;

    Exploration::Room* room = nullptr;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
