#pragma once

#include "blackbox/GameEffectItem.h"

#include <glm/vec2.hpp>

namespace Cindral::Dungeon::Exploration {
class NodeDungeonPointer;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Sets the map grid position a unit marker stands for; the marker is not moved on screen.
class GameEffectNodeDungeonPointerSetPosition : public GameEffectItem<Exploration::NodeDungeonPointer*> {
public:
    GameEffectNodeDungeonPointerSetPosition(Exploration::NodeDungeonPointer* item, glm::vec2 gridPosition)
        : GameEffectItem(item), gridPosition(gridPosition)
    {
    }

    void Apply() override;

private:
    glm::vec2 gridPosition;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
