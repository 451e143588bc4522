#pragma once

#include "actions/ActionINodeDestroyable.h"
#include "entities/NodeConfig.h"

namespace Cindral::Dungeon::Entities {
class INode;
class INodeDestroyable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Actions {

// The end of a hit's presentation on the unit: the wait for the blow's end event (none for
// `None`), then the trigger, not waited for. The attacker is accepted for the callers' sake and
// not kept.
class ActionINodeDestroyableHurtEnd : public ActionINodeDestroyable {
public:
    ActionINodeDestroyableHurtEnd(Entities::INodeDestroyable* unit, Entities::INode* attacker, Entities::NodeConfig::EVENT eventName,
                                  Entities::NodeConfig::TRIGGER trigger);

    void ManageSteps() override;

private:
    Entities::NodeConfig::EVENT eventName;
    Entities::NodeConfig::TRIGGER trigger;
};

} // namespace Cindral::Dungeon::Actions
