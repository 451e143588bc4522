#pragma once

#include "blackbox/ActionItem.h"
#include "platform/util/Guid.h"

namespace Cindral::Dungeon::Entities {
class NodeThrone;
}

namespace Cindral::Dungeon::Actions {

// Seats a lord on a throne: the throne's record keeps the lord's unique id.
class ActionNodeThroneSetLord : public Blackbox::Actions::ActionItem<Entities::NodeThrone*> {
public:
    ActionNodeThroneSetLord(Entities::NodeThrone* item, Brasswick::Engine::Guid lordGuid);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    Brasswick::Engine::Guid lordGuid;
};

} // namespace Cindral::Dungeon::Actions
