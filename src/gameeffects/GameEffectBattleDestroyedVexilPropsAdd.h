#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Counts the enemy prop among those destroyed in this battle.
class GameEffectBattleDestroyedVexilPropsAdd : public GameEffectItem<Entities::NodeVexilProps*> {
public:
    explicit GameEffectBattleDestroyedVexilPropsAdd(Entities::NodeVexilProps* item) : GameEffectItem(item) {}

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
