#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeAwakable;
}

namespace Cindral::Dungeon::Actions {

// Puts an awakable object back to sleep.
class ActionINodeAwakableDeactivate : public Blackbox::Actions::ActionItem<Entities::INodeAwakable*> {
public:
    explicit ActionINodeAwakableDeactivate(Entities::INodeAwakable* item);

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
