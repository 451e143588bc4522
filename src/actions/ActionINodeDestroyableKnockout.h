#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Actions {

// Lays a revivable unit down: it keeps blocking its cells (the path graph rescanned) and counts
// the reanimation delay down from now. Queues the downed look of its revivable renderer, its
// obstacles off, the regenerating life bar with its progress and the turn-order refresh.
class ActionINodeDestroyableKnockout : public Blackbox::Actions::ActionItem<Entities::INodeDestroyable*> {
public:
    explicit ActionINodeDestroyableKnockout(Entities::INodeDestroyable* unit) : ActionItem(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
