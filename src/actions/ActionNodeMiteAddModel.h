#pragma once

#include "blackbox/ActionItem.h"

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Actions {

// Adds a member model to the swarm; nothing is shown.
class ActionNodeMiteAddModel : public Blackbox::Actions::ActionItem<Entities::NodeMites*> {
public:
    ActionNodeMiteAddModel(Entities::NodeMites* swarm, Brasswick::Engine::GameObject* miteModel)
        : ActionItem(swarm), miteModel(miteModel)
    {
    }

    void ManageGameEffects() override;
    void ManageSteps() override {}

    Brasswick::Engine::GameObject* const miteModel;
};

} // namespace Cindral::Dungeon::Actions
