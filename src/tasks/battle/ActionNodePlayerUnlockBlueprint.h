#pragma once

#include "blackbox/ActionItem.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}
namespace Cindral::Hub {
class Blueprint;
}

namespace Cindral::Dungeon::Battle::Actions {

// Unlocks the blueprint in the hub's library, at once; the side is not read. Queues no steps.
class ActionNodePlayerUnlockBlueprint : public Blackbox::Actions::ActionItem<Entities::NodePlayer*> {
public:
    ActionNodePlayerUnlockBlueprint(Entities::NodePlayer* side, std::shared_ptr<Hub::Blueprint> blueprint);
    ~ActionNodePlayerUnlockBlueprint() override;

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<Hub::Blueprint> blueprint;
};

} // namespace Cindral::Dungeon::Battle::Actions
