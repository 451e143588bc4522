#pragma once

#include "actions/ActionINodeDestroyableKilled.h"
#include "blackbox/IActionFactoryOf.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

// Stands for a unit's own death action (INodeDestroyable::GetActionKill), asked for when the
// action is added; a kind that hands out none dies by the plain killed action.
class ActionINodeDestroyableKilledFactory : public Blackbox::Actions::Action,
                                            public Blackbox::Actions::IActionFactoryOf<ActionINodeDestroyableKilled> {
public:
    explicit ActionINodeDestroyableKilledFactory(Entities::INodeDestroyable* node) : node(node) {}

    std::shared_ptr<ActionINodeDestroyableKilled> GetTypedAction() override;
    void ManageGameEffects() override {}
    void ManageSteps() override {}

private:
    Entities::INodeDestroyable* node;
};

} // namespace Cindral::Dungeon::Actions
