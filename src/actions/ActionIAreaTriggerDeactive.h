#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Dungeon::Actions {

// Hides a zone's marks: the shape under its id, then both lines of every piece of its outline.
// The outline stays in its info, and the zone's state is left alone.
class ActionIAreaTriggerDeactive : public Blackbox::Actions::ActionItem<Entities::IAreaTrigger*> {
public:
    explicit ActionIAreaTriggerDeactive(Entities::IAreaTrigger* zone) : ActionItem(zone) {}

    void ManageGameEffects() override {}
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
