/*
 * Carries a swarm and one model until Apply passes the model to the swarm. Forward declarations
 * suffice, since both are held as pointers.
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

// Adds a member model to the swarm.
class GameEffectNodeMiteAddModel : public GameEffectItem<Entities::NodeMites*> {
public:
    GameEffectNodeMiteAddModel(Entities::NodeMites* item, Brasswick::Engine::GameObject* miteModel)
        : GameEffectItem(item), miteModel(miteModel)
    {
    }

    void Apply() override;

    // Raw pointer that the effect does not own; the model must still exist when Apply runs.
    Brasswick::Engine::GameObject* miteModel;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
