#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Exploration {
class Map;
class NodeDungeonPointer;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Takes the first occurrence of a unit marker off the map's markers; an absent one changes
// nothing.
class GameEffectMapCindralPointerRemove : public GameEffectItem<Exploration::Map*> {
public:
    GameEffectMapCindralPointerRemove(Exploration::Map* item, Exploration::NodeDungeonPointer* node)
        : GameEffectItem(item), node(node)
    {
    }

    void Apply() override;

private:
    Exploration::NodeDungeonPointer* node;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
