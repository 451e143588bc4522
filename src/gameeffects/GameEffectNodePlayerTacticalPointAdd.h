#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Adds cognition points to the side, then holds them to 0 .. the cognition gauge's size as it
// is now (a negative value takes points away).
class GameEffectNodePlayerTacticalPointAdd : public GameEffectItem<Entities::NodePlayer*> {
public:
    GameEffectNodePlayerTacticalPointAdd(Entities::NodePlayer* item, int value)
        : GameEffectItem(item), value(value)
    {
    }

    void Apply() override;

    int value;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
