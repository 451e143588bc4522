#pragma once

#include "blackbox/ActionItem.h"

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Actions {

// Takes a member model out of the swarm. Its first running member sound, when there is one,
// leaves the swarm's list at once and is stopped with a 1 s fade on the lane; then the model is
// destroyed.
class ActionNodeMiteRemoveModel : public Blackbox::Actions::ActionItem<Entities::NodeMites*> {
public:
    ActionNodeMiteRemoveModel(Entities::NodeMites* swarm, Brasswick::Engine::GameObject* miteModel)
        : ActionItem(swarm), miteModel(miteModel)
    {
    }

    void ManageGameEffects() override;
    void ManageSteps() override;

    static constexpr float SOUND_FADE = 1.0f;

    Brasswick::Engine::GameObject* const miteModel;
};

} // namespace Cindral::Dungeon::Actions
