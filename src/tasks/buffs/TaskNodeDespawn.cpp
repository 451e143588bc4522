/*
 * Takes a node out of play by component kind. The Execute without arguments stops when there is no
 * item and otherwise passes control to TaskNode; the component overloads then either add steps and
 * actions to this task or yield further tasks for buffs and interactive objects. FactionOf decides
 * whether a destroyable node is given the disintegration.
 */
#include "tasks/buffs/TaskNodeDespawn.h"

#include "actions/ActionINodeDestroyableDisintegrateFactory.h"
#include "actions/ActionNodeDespawn.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "entities/Faction.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeInteractive.h"
#include "entities/Node.h"
#include "entities/NodePlayer.h"
#include "entities/Player.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "tasks/battle/ActionTurnEntityRemove.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"
#include "tasks/interactive/TaskINodeInteractiveDisable.h"
#include "timelines/StepNodeHudDisable.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {

// The faction kind of the node's side; neutral when it has no side, player or faction.
Entities::Faction::TYPE FactionOf(Entities::INodeDestroyable* node)
{
    // Each link of the chain is tested before the next is followed, so a gap anywhere carries a
    // null down to the last line.
    const auto* owner = dynamic_cast<Entities::INodePlayer*>(node);
    const Entities::NodePlayer* side = owner ? owner->GetNodePlayer() : nullptr;
    const auto player = side ? side->GetPlayer() : nullptr;
    // The nullptr branch makes the conditional produce a temporary, and the const reference keeps
    // that alive until the return.
    const auto& faction = player ? player->Faction() : nullptr;
    return faction ? faction->type : Entities::Faction::TYPE::NEUTRAL;
}

} // namespace

Brasswick::Engine::Routine TaskNodeDespawn::Execute()
{
    if (!item) co_return;
    co_yield TaskNode::Execute();
}

Brasswick::Engine::Routine TaskNodeDespawn::Execute(Entities::Node* component)
{
    AppendStep(std::make_shared<Timelines::StepNodeHudDisable>(component));
    co_return;
}

Brasswick::Engine::Routine TaskNodeDespawn::Execute(Entities::INodeControllable* component)
{
    Battle::TurnManager* turns = Battle::BattleManager::turnManager;
    if (!turns) {
        Brasswick::Engine::Log::Warning("[TaskNodeDespawn] no turn order while " + Config::NodeName::Of(component) +
                                        " leaves play; its turns are not removed");
        co_return;
    }
    // The co_return in the early exit already makes this body a coroutine, so it may simply run
    // off its end here.
    AddAction(std::make_shared<Battle::Actions::ActionTurnEntityRemove>(turns, component));
}

Brasswick::Engine::Routine TaskNodeDespawn::Execute(Entities::INodeDestroyable* component)
{
    // The player's units and neutral objects stay as they are; only enemies disintegrate here.
    const auto type = FactionOf(component);
    // NEUTRAL is also what FactionOf gives for a node whose side can't be found, so such a node
    // leaves here with nothing added.
    if (type != Entities::Faction::TYPE::VEXIL && type != Entities::Faction::TYPE::KYRATHI) co_return;
    AddAction(std::make_shared<Actions::ActionINodeDestroyableDisintegrateFactory>(component));
    // The removal is added after the disintegration, and CanDespawn is read now, while the actions
    // are being added. When it is false the node disintegrates but gets no despawn action.
    if (component->CanDespawn()) AddAction(std::make_shared<Actions::ActionNodeDespawn>(component->Get()));
}

Brasswick::Engine::Routine TaskNodeDespawn::Execute(Entities::INodeBuffable* component)
{
    // Lasting buffs too: nothing of the node stays in play.
    for (const auto& buff : component->GetBuffs().Gets()) {
        if (!buff) continue;
        // Passes the buff's own instanceNumber along with it, where TaskNodePlayerBuffRemove
        // leaves that argument out.
        co_yield Task::Execute(std::make_shared<TaskINodeBuffableRemove>(component, buff, buff->instanceNumber));
    }
}

Brasswick::Engine::Routine TaskNodeDespawn::Execute(Entities::INodeInteractive* component)
{
    co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskINodeInteractiveDisable>(component));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
