#include "tasks/battle/TaskEmergePlatformActivate.h"

#include "actions/ActionINodeWalkable.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepGameObjectTranslate.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/EmergePlatformData.h"
#include "entities/IAreaTrigger.h"
#include "entities/INodeControllable.h"
#include "entities/INodeInteractive.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/Node.h"
#include "entities/NodeVexilProps.h"
#include "gameeffects/GameEffectEmergePlatformEmerge.h"
#include "gameeffects/GameEffectGridNodeAStarScan.h"
#include "gameeffects/GameEffectINodeControllableActiveSet.h"
#include "gameeffects/GameEffectINodeInteractiveEnable.h"
#include "gameeffects/GameEffectINodeTacticalPointCollectableActive.h"
#include "gameeffects/GameEffectIPlatformRefreshGridNode.h"
#include "gameeffects/GameEffectNodeVexilPropsDisable.h"
#include "grid/GridManager.h"
#include "grid/GridRoom.h"
#include "helpers/SearchINodeInteractiveConstraints.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "tasks/battle/ActionNodeChangeRoom.h"
#include "tasks/battle/ActionTurnEntityAdd.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/PlatformCarried.h"
#include "tasks/interactive/TaskIAreaTriggerActive.h"
#include "tasks/interactive/TaskINodeInteractiveAutoExecuteWhenEnterRoomTriggerAll.h"
#include "tasks/interactive/TaskINodeInteractiveInitialize.h"
#include "timelines/StepEmergePlatformMoveStart.h"
#include "timelines/StepEmergePlatformMoveStop.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

using namespace Blackbox::GameEffects;

Brasswick::Engine::Routine TaskEmergePlatformActivate::Execute()
{
    Entities::EmergePlatform* platform = nodeInteractive;
    if (!platform || !platform->CanBeActivated()) co_return;
    Brasswick::Engine::GameObject* object = platform->GetGameObject();
    const glm::vec3 place = platform->GetPosition();

    const glm::vec3 centre(place.x, 0.0f, place.z);
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(BattleManager::ContainerCamera(), centre, CAMERA_TOLERANCE));
    Apply(std::make_shared<GameEffectEmergePlatformEmerge>(platform, true));

    AppendStep(std::make_shared<Timelines::StepEmergePlatformMoveStart>(platform));
    const glm::vec3 from = object->GetTransform().Position();
    const float distance = glm::length(place - from);
    if (distance > 0.0f) {
        std::vector<glm::vec3> rise{place};
        AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectTranslate>(object, std::move(rise), distance / RISE_DURATION,
                                                                              false, Brasswick::Engine::Ease::OutSine));
    }
    AppendStep(std::make_shared<Timelines::StepEmergePlatformMoveStop>(platform));
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    if (!nodeInteractive) co_return;

    for (Brasswick::Engine::Collider* collider : object->GetComponentsInChildren<Brasswick::Engine::Collider>(true)) {
        collider->SetEnabled(true);
    }
    Apply(std::make_shared<GameEffectIPlatformRefreshGridNode>(platform, glm::vec3(0.0f)));
    if (Grids::GridManager* grids = BattleManager::gridManager) {
        for (Grids::GridRoom* grid : grids->GetGrids()) {
            if (!grid) continue;
            for (const glm::vec3& cell : platform->GetCoordinates()) {
                if (Grids::GridNode* node = grid->GetNode(cell)) Apply(std::make_shared<GameEffectGridNodeAStarScan>(node));
            }
        }
    }

    const std::vector<Entities::Node*> carried = platform->GetNodes();
    std::vector<Entities::INodeControllable*> units;
    std::vector<Entities::INodeInteractive*> interactives;
    for (Entities::Node* node : carried) {
        Brasswick::Engine::GameObject* holder = node->GetGameObject();
        if (auto* unit = holder->GetComponent<Entities::INodeControllable>()) {
            Apply(std::make_shared<GameEffectINodeControllableActiveSet>(unit, true));
            AddAction(std::make_shared<Dungeon::Actions::ActionINodeWalkable>(unit, false));
            units.push_back(unit);
        }
        if (auto* interactive = holder->GetComponent<Entities::INodeInteractive>()) {
            Apply(std::make_shared<GameEffectINodeInteractiveEnable>(interactive));
            interactives.push_back(interactive);
        }
        if (auto* collectable = holder->GetComponent<Entities::INodeTacticalPointCollectable>()) {
            Apply(std::make_shared<GameEffectINodeTacticalPointCollectableActive>(collectable, true));
        }
        if (auto* decoration = holder->GetComponent<Entities::NodeVexilProps>()) {
            Apply(std::make_shared<GameEffectNodeVexilPropsDisable>(decoration, false));
        }
    }
    if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
    for (Entities::Node* node : PlatformNodesBelow(*platform)) {
        AddAction(std::make_shared<Battle::Actions::ActionNodeChangeRoom>(node, BattleManager::room));
    }

    std::vector<Entities::INodeInteractive*> entering;
    for (Entities::INodeInteractive* interactive : interactives) {
        auto initialize = std::make_shared<Interactive::Tasks::TaskINodeInteractiveInitialize>(interactive);
        co_yield Task::Execute(initialize);
        if (Config::SearchINodeInteractiveConstraints::CanAutoExecuteWhenEnterRoom(interactive)) entering.push_back(interactive);
    }
    if (TurnManager* turns = BattleManager::turnManager) {
        for (Entities::INodeControllable* unit : units) AddAction(std::make_shared<Battle::Actions::ActionTurnEntityAdd>(turns, unit));
    }
    Brasswick::Engine::GameObject* container = platform->GetContainer();
    const std::vector<Entities::IAreaTrigger*> zones =
        container ? container->GetComponentsInChildren<Entities::IAreaTrigger>(true) : std::vector<Entities::IAreaTrigger*>{};
    for (Entities::IAreaTrigger* zone : zones) {
        auto activate = std::make_shared<Interactive::Tasks::TaskIAreaTriggerActive>(zone);
        co_yield Task::Execute(activate);
    }
    if (!entering.empty()) {
        auto together = std::make_shared<Interactive::Tasks::TaskINodeInteractiveAutoExecuteWhenEnterRoomTriggerAll>(entering);
        co_yield Task::Execute(together);
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
