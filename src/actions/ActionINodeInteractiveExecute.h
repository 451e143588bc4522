#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Actions {

// Counts one more execution of an interactive object.
class ActionINodeInteractiveExecute : public Blackbox::Actions::ActionItem<Entities::INodeInteractive*> {
public:
    explicit ActionINodeInteractiveExecute(Entities::INodeInteractive* item);

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
