#include "tasks/battle/TaskBattleTurnPlayAi.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepWaitLastStepLayer.h"
#include "entities/INodeControllable.h"
#include "entities/Node.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/ExternalBehaviour.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "tasks/unitturn/TaskINodeControllableEndTurn.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Battle::Tasks {

using LAYER = Blackbox::Timelines::TimelineConfig::LAYER;
using SUB_LAYER = Blackbox::Timelines::TimelineConfig::SUB_LAYER;

TaskBattleTurnPlayAi::TaskBattleTurnPlayAi(Entities::INodeControllable* unit) : unit(unit) {}

TaskBattleTurnPlayAi::~TaskBattleTurnPlayAi() = default;

Brasswick::Engine::Routine TaskBattleTurnPlayAi::Execute()
{
    co_yield nullptr;
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitLastStepLayer>(LAYER::DEFAULT, SUB_LAYER::DEFAULT),
               LAYER::DEFAULT, SUB_LAYER::DEFAULT);
    Entities::INodeControllable* playing = unit.Get();
    if (!playing) {
        Brasswick::Engine::Log::Error("[TaskBattleTurnPlayAi] the unit whose turn it is is gone; nothing to play");
        co_return;
    }
    Entities::Node* node = playing->Get();
    Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
    const std::string name = object ? object->Name() : std::string("?");
    auto* tree = object ? object->GetComponent<Brasswick::Engine::BehaviourTree>() : nullptr;
    Brasswick::Engine::ExternalBehaviour* behaviour = tree ? tree->GetExternalBehaviour() : nullptr;
    if (!behaviour || !behaviour->Root()) {
        // The tree would end the turn; without one the turn would never end.
        Brasswick::Engine::Log::Error("Unit " + name + ": " + (tree ? "its behaviour tree is empty" : "no behaviour tree component")
                                      + "; its AI turn ends at once");
        co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeControllableEndTurn>(playing));
        co_return;
    }
    // A tree ends the turn with its own last node; one that fails before it would leave the
    // battle waiting on nothing, so its failure ends the turn, with an error naming who and what.
    // The handler is for this run only.
    auto handler = std::make_shared<Brasswick::Engine::BehaviourTree::HandlerId>(0);
    *handler = tree->SubscribeEnd([handler, ref = unit, name, treeName = behaviour->Name()](Brasswick::Engine::BehaviourTree& ended,
                                                                                           Brasswick::Engine::TaskStatus status) {
        ended.UnsubscribeEnd(*handler);
        Entities::INodeControllable* failed = ref.Get();
        if (status != Brasswick::Engine::TaskStatus::Failure || !failed) return;
        Brasswick::Engine::Log::Error("Unit " + name + ": its behaviour tree " + treeName
                                      + " failed without ending the turn; the turn ends");
        Blackbox::BlackboxManager::StartCleanTask(std::make_shared<UnitTurn::Tasks::TaskINodeControllableEndTurn>(failed));
    });
    tree->EnableBehaviour();
}

} // namespace Cindral::Dungeon::Battle::Tasks
