#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Actions {

// Marks an interactive object to run by itself when the awakening gauge rises.
class ActionINodeInteractiveExecuteWhenAwakeGaugeIncrease : public Blackbox::Actions::ActionItem<Entities::INodeInteractive*> {
public:
    explicit ActionINodeInteractiveExecuteWhenAwakeGaugeIncrease(Entities::INodeInteractive* item);

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
