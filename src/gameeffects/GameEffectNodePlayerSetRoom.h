#pragma once

#include "blackbox/GameEffectItem.h"

#include <glm/vec2.hpp>

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The side now stands in the room at that map position.
class GameEffectNodePlayerSetRoom : public GameEffectItem<Entities::NodePlayer*> {
public:
    GameEffectNodePlayerSetRoom(Entities::NodePlayer* item, glm::vec2 roomPosition)
        : GameEffectItem(item), roomPosition(roomPosition)
    {
    }

    void Apply() override;

private:
    glm::vec2 roomPosition;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
