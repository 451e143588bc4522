#pragma once

#include "actions/ActionINodeDestroyableDisintegrate.h"
#include "blackbox/ActionItem.h"
#include "blackbox/IActionFactoryOf.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

// Stands for the dead unit's own disintegration (INodeDestroyable::GetActionDisintegrate),
// asked for when the action is added; the task runs that one in the factory's place, so the
// factory's own operations never run. A unit that hands out none gets the base one, which
// does nothing; no unit gives no action.
class ActionINodeDestroyableDisintegrateFactory
    : public Blackbox::Actions::ActionItem<Entities::INodeDestroyable*>,
      public Blackbox::Actions::IActionFactoryOf<ActionINodeDestroyableDisintegrate> {
public:
    explicit ActionINodeDestroyableDisintegrateFactory(Entities::INodeDestroyable* node) : ActionItem(node) {}

    std::shared_ptr<ActionINodeDestroyableDisintegrate> GetTypedAction() override;
    void ManageGameEffects() override {}
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
