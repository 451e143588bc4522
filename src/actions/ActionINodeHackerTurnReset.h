#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeHacker;
}

namespace Cindral::Dungeon::Actions {

// A collector's collects of this turn go back to none.
class ActionINodeHackerTurnReset : public Blackbox::Actions::ActionItem<Entities::INodeHacker*> {
public:
    explicit ActionINodeHackerTurnReset(Entities::INodeHacker* item);

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
