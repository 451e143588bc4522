/*
 * Kills a prop in two parts: the state changes add it to the battle's destroyed props after the
 * base effects, and the steps break its model before hiding the marker.
 */
#include "actions/ActionNodeVexilPropsKilled.h"

#include "entities/INodeDestroyable.h"
#include "entities/NodeVexilProps.h"
#include "gameeffects/GameEffectBattleDestroyedVexilPropsAdd.h"
#include "timelines/StepNodeVexilPropsDestroy.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeVexilPropsKilled::ActionNodeVexilPropsKilled(Entities::NodeVexilProps* nodeVexilProps)
    : ActionINodeDestroyableKilled(dynamic_cast<Entities::INodeDestroyable*>(nodeVexilProps)),
      nodeVexilProps(nodeVexilProps)
{}

void ActionNodeVexilPropsKilled::ManageGameEffects()
{
    ActionINodeDestroyableKilled::ManageGameEffects();
    if (nodeVexilProps) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectBattleDestroyedVexilPropsAdd>(nodeVexilProps));
    }
}

void ActionNodeVexilPropsKilled::ManageSteps()
{
    if (!nodeVexilProps) return;
    AppendStep(std::make_shared<Timelines::StepNodeVexilPropsDestroy>(nodeVexilProps));
    AppendUnselect(nodeVexilProps);
}

} // namespace Cindral::Dungeon::Actions
