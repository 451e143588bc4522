/*
 * Applies a death to the game state and offers the derived deaths the steps to present it. A
 * derived class changes the state through SetWalkable and picks its presentation by calling the
 * Append helpers from ManageSteps.
 */
#include "actions/ActionINodeDestroyableKilled.h"

#include "blackbox/BlackboxText.h"
#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "gameeffects/GameEffectINodeWalkable.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepWaitForNodeEvent.h"

#include <memory>
#include <typeinfo>

namespace Cindral::Dungeon::Actions {

using Entities::NodeConfig;

ActionINodeDestroyableKilled::ActionINodeDestroyableKilled(Entities::INodeDestroyable* node) : ActionItem(node) {}

void ActionINodeDestroyableKilled::ManageGameEffects()
{
    if (!item) return;
    // SetWalkable is virtual, so a derived death can keep the cells blocked; Die is called in
    // either case.
    if (SetWalkable()) Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeWalkable>(item, true, true));
    item->Die();
}

void ActionINodeDestroyableKilled::AppendWaitDeathEnd()
{
    Entities::Node* node = item ? item->Get() : nullptr;
    if (!node) {
        // typeid(*this) names the derived death that is running, which tells the reader of the log
        // which kind lacked its Node.
        Brasswick::Engine::Log::Warning("[" + Blackbox::BlackboxText::TypeName(typeid(*this)) + "] " +
                                        Config::NodeName::Of(item) + " has no Node; no wait for Death_End");
        return;
    }
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(node, NodeConfig::EVENT::Death_End));
}

void ActionINodeDestroyableKilled::AppendDeathTrigger()
{
    // The false makes the lane wait for the animation state to end, so the selection marker goes
    // only after it.
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(item, NodeConfig::TRIGGER::Death, false));
}

void ActionINodeDestroyableKilled::AppendUnselect(Entities::INode* node)
{
    AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(node));
}

void ActionINodeDestroyableKilled::AppendDefaultDeathSteps()
{
    AppendWaitDeathEnd();
    AppendDeathTrigger();
    AppendUnselect(item);
}

} // namespace Cindral::Dungeon::Actions
