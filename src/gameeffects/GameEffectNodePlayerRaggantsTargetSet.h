#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
class NodePlayer;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The common target of the enemy's Raggant units: its node's identity is stored; null clears it.
class GameEffectNodePlayerRaggantsTargetSet : public GameEffectItem<Entities::NodePlayer*> {
public:
    GameEffectNodePlayerRaggantsTargetSet(Entities::NodePlayer* item, Entities::INodeBuffable* nodeBuffable)
        : GameEffectItem(item), nodeBuffable(nodeBuffable)
    {
    }

    void Apply() override;

    Entities::INodeBuffable* nodeBuffable;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
