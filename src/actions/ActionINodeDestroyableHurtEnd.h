#pragma once

#include "blackbox/ActionItem.h"
#include "entities/NodeConfig.h"

namespace Cindral::Dungeon::Entities {
class INode;
class INodeDestroyable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Actions {

// The end of a hit's presentation on the unit. Noted as "ActionINodeDestroyableHurtEnd <unit>
// <event> <trigger>"; the wait for the event and the trigger come with the unit actions work.
// The attacker is kept for the callers' sake only.
class ActionINodeDestroyableHurtEnd : public Blackbox::Actions::ActionItem<Entities::INodeDestroyable*> {
public:
    ActionINodeDestroyableHurtEnd(Entities::INodeDestroyable* unit, Entities::INode* attacker, Entities::NodeConfig::EVENT eventName,
                                  Entities::NodeConfig::TRIGGER trigger);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    Entities::INode* attacker;
    Entities::NodeConfig::EVENT eventName;
    Entities::NodeConfig::TRIGGER trigger;
};

} // namespace Cindral::Dungeon::Actions
