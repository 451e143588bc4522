#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Adds hub currency gathered in the mission to the side; no upper bound but the int range.
class GameEffectNodePlayerResourceDataAdd : public GameEffectItem<Entities::NodePlayer*> {
public:
    GameEffectNodePlayerResourceDataAdd(Entities::NodePlayer* item, int value)
        : GameEffectItem(item), value(value)
    {
    }

    void Apply() override;

    int value;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
