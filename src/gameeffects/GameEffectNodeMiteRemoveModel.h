/*
 * Carries a swarm and the model to be taken out. The model is named by pointer, so the caller
 * passes the object itself, not an index.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Takes a member model out of the swarm.
class GameEffectNodeMiteRemoveModel : public GameEffectItem<Entities::NodeMites*> {
public:
    GameEffectNodeMiteRemoveModel(Entities::NodeMites* item, Brasswick::Engine::GameObject* miteModel)
        : GameEffectItem(item), miteModel(miteModel)
    {
    }

    void Apply() override;

    // Not owned, and the effect does not delete it after the removal.
    Brasswick::Engine::GameObject* miteModel;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
