#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Actions {

// Switches an interactive object on (its disable flag off).
class ActionINodeInteractiveEnable : public Blackbox::Actions::ActionItem<Entities::INodeInteractive*> {
public:
    explicit ActionINodeInteractiveEnable(Entities::INodeInteractive* item);

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
