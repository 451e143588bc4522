#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Remembers the node's object as despawned in this battle, once, by its identity, so a battle
// restored later takes it out again. An object without identity (no IObjectUnique, or one with
// no GUID yet) cannot be found again and is not recorded.
class GameEffectBattleAddNodeDespawn : public GameEffectItem<Entities::Node*> {
public:
    explicit GameEffectBattleAddNodeDespawn(Entities::Node* item);

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
