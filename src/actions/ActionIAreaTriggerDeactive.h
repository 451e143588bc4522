#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Dungeon::Actions {

// Hides a zone: its outline is dropped from its info. Its state is left alone.
class ActionIAreaTriggerDeactive : public Blackbox::Actions::ActionItem<Entities::IAreaTrigger*> {
public:
    explicit ActionIAreaTriggerDeactive(Entities::IAreaTrigger* zone) : ActionItem(zone) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
