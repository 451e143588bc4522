#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Exploration {
class Map;
class NodeDungeonPointer;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Adds a unit marker to the map's markers (no duplicate check).
class GameEffectMapCindralPointerAdd : public GameEffectItem<Exploration::Map*> {
public:
    GameEffectMapCindralPointerAdd(Exploration::Map* item, Exploration::NodeDungeonPointer* node)
        : GameEffectItem(item), node(node)
    {
    }

    void Apply() override;

private:
    Exploration::NodeDungeonPointer* node;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
