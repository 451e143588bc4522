#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Dungeon::Actions {

// A zone has fired: it is marked triggered at once. Nothing is shown.
class ActionIAreaTriggerTrigger : public Blackbox::Actions::ActionItem<Entities::IAreaTrigger*> {
public:
    explicit ActionIAreaTriggerTrigger(Entities::IAreaTrigger* zone) : ActionItem(zone) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
