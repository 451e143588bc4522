/*
 * Takes only the side, with no flag value to pass, so this effect can mark a mission as ended but
 * cannot take the mark back.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The side's mission has ended.
class GameEffectNodePlayerMissionEnded : public GameEffectItem<Entities::NodePlayer*> {
public:
    explicit GameEffectNodePlayerMissionEnded(Entities::NodePlayer* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
