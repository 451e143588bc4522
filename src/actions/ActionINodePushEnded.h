#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Actions {

// A push has ended: the cells the unit now covers are blocked again. Nothing is
// shown: the push animation belongs to the push-back.
class ActionINodePushEnded : public Blackbox::Actions::ActionItem<Entities::INode*> {
public:
    explicit ActionINodePushEnded(Entities::INode* unit) : ActionItem(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
