#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class Node;
class NodeOrbdrone;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The node the drone follows and the follow point it takes; null follows nothing and still
// stores the index.
class GameEffectNodeOrbdroneSetFollow : public GameEffectItem<Entities::NodeOrbdrone*> {
public:
    GameEffectNodeOrbdroneSetFollow(Entities::NodeOrbdrone* item, Entities::Node* nodeFollow, int index)
        : GameEffectItem(item), nodeFollow(nodeFollow), index(index)
    {
    }

    void Apply() override;

    Entities::Node* nodeFollow;
    int index;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
