/*
 * Takes only the side, since the value written is fixed in Apply. The flag is kept per side, so
 * each side needs an effect of its own.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The side has seen the mission's introduction.
class GameEffectNodePlayerMissionIntroSeen : public GameEffectItem<Entities::NodePlayer*> {
public:
    explicit GameEffectNodePlayerMissionIntroSeen(Entities::NodePlayer* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
