#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Sets the initiative the enemy side takes in the side's next battle.
class GameEffectNodePlayerSetVexilInitiativeInNextBattle : public GameEffectItem<Entities::NodePlayer*> {
public:
    GameEffectNodePlayerSetVexilInitiativeInNextBattle(Entities::NodePlayer* item, int value)
        : GameEffectItem(item), value(value)
    {
    }

    void Apply() override;

private:
    int value;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
