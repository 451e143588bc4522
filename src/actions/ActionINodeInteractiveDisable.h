/*
 * Declares an action that changes game state alone: its step builder is empty, so switching the
 * object off shows nothing by itself.
 */
#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Actions {

// Switches an interactive object off.
class ActionINodeInteractiveDisable : public Blackbox::Actions::ActionItem<Entities::INodeInteractive*> {
public:
    explicit ActionINodeInteractiveDisable(Entities::INodeInteractive* item);

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
