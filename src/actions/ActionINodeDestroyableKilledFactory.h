#pragma once

#include "actions/ActionINodeDestroyableKilled.h"
#include "blackbox/ActionItem.h"
#include "blackbox/IActionFactoryOf.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

// Stands for the unit's own death (INodeDestroyable::GetActionKill), asked for when the action
// is added; the task runs that death in the factory's place, so the factory's own operations
// never run. A unit that hands out none dies by the base death; no unit gives no action.
class ActionINodeDestroyableKilledFactory
    : public Blackbox::Actions::ActionItem<Entities::INodeDestroyable*>,
      public Blackbox::Actions::IActionFactoryOf<ActionINodeDestroyableKilled> {
public:
    explicit ActionINodeDestroyableKilledFactory(Entities::INodeDestroyable* node) : ActionItem(node) {}

    std::shared_ptr<ActionINodeDestroyableKilled> GetTypedAction() override;
    void ManageGameEffects() override {}
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
