#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Actions {

// Counts one more full turn since an interactive object woke, but only for an object that runs
// by itself every few turns: the others have no use for the count.
class ActionINodeInteractiveIncreaseFullTurn : public Blackbox::Actions::ActionItem<Entities::INodeInteractive*> {
public:
    explicit ActionINodeInteractiveIncreaseFullTurn(Entities::INodeInteractive* item);

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
