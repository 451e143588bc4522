#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The node kind's own despawn (out of the registry, listeners dropped).
class GameEffectINodeDespawn : public GameEffectItem<Entities::INode*> {
public:
    explicit GameEffectINodeDespawn(Entities::INode* item);

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
