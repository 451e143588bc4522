#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeForgewright;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Gives the commander experience; levelling up is not done here.
class GameEffectNodeForgewrightXpAdd : public GameEffectItem<Entities::NodeForgewright*> {
public:
    GameEffectNodeForgewrightXpAdd(Entities::NodeForgewright* item, int xp)
        : GameEffectItem(item), xp(xp)
    {
    }

    void Apply() override;

    int xp;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
