#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Takes cognition points from the side, then holds them to 0 .. the cognition gauge's size as
// it is now (a negative value gives points).
class GameEffectNodePlayerTacticalPointSpend : public GameEffectItem<Entities::NodePlayer*> {
public:
    GameEffectNodePlayerTacticalPointSpend(Entities::NodePlayer* item, int value)
        : GameEffectItem(item), value(value)
    {
    }

    void Apply() override;

    int value;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
