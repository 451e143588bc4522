#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Dungeon::Actions {

// Shows a zone: when it is one to be shown, the outline of its walkable cells is made and kept in
// its info, where the battle HUD finds it. A hidden zone keeps no outline.
class ActionIAreaTriggerActive : public Blackbox::Actions::ActionItem<Entities::IAreaTrigger*> {
public:
    explicit ActionIAreaTriggerActive(Entities::IAreaTrigger* zone) : ActionItem(zone) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
