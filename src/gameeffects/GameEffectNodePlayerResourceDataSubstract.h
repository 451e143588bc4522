#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Takes hub currency gathered in the mission from the side, never below 0.
class GameEffectNodePlayerResourceDataSubstract : public GameEffectItem<Entities::NodePlayer*> {
public:
    GameEffectNodePlayerResourceDataSubstract(Entities::NodePlayer* item, int value)
        : GameEffectItem(item), value(value)
    {
    }

    void Apply() override;

    int value;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
