#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Actions {

// A push starts: the unit's cells are walkable while it slides. The pusher is not kept. Nothing is
// shown: the push animation belongs to the push-back.
class ActionINodePushBegan : public Blackbox::Actions::ActionItem<Entities::INode*> {
public:
    ActionINodePushBegan(Entities::INode* unit, Entities::INode* /*pusher*/) : ActionItem(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
