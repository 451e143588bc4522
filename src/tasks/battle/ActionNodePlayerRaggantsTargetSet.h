#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
class NodePlayer;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Battle::Actions {

// The unit the enemy's Raggants go for becomes the one given (none clears it), at once.
// Queues no steps.
class ActionNodePlayerRaggantsTargetSet : public Blackbox::Actions::ActionItem<Entities::NodePlayer*> {
public:
    ActionNodePlayerRaggantsTargetSet(Entities::NodePlayer* side, Entities::INodeBuffable* nodeBuffable)
        : ActionItem(side), nodeBuffable(nodeBuffable)
    {
    }

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    Entities::INodeBuffable* nodeBuffable;
};

} // namespace Cindral::Dungeon::Battle::Actions
