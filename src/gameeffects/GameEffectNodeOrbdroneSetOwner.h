#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeForgewright;
class NodeOrbdrone;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Makes the commander the drone's owner (its node's identity is stored).
class GameEffectNodeOrbdroneSetOwner : public GameEffectItem<Entities::NodeOrbdrone*> {
public:
    GameEffectNodeOrbdroneSetOwner(Entities::NodeOrbdrone* item, Entities::NodeForgewright* forgewright)
        : GameEffectItem(item), forgewright(forgewright)
    {
    }

    void Apply() override;

    Entities::NodeForgewright* forgewright;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
