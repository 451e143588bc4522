#pragma once

#include "blackbox/GameEffectItem.h"

#include <glm/vec2.hpp>

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The side has entered the room at that map position; each room is kept once.
class GameEffectNodePlayerVisitRoom : public GameEffectItem<Entities::NodePlayer*> {
public:
    GameEffectNodePlayerVisitRoom(Entities::NodePlayer* item, glm::vec2 roomPosition)
        : GameEffectItem(item), roomPosition(roomPosition)
    {
    }

    void Apply() override;

private:
    glm::vec2 roomPosition;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
