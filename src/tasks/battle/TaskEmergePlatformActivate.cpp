#include "tasks/battle/TaskEmergePlatformActivate.h"

#include "actions/ActionEmergePlatformActivate.h"
#include "actions/ActionEmergePlatformEmergeEnded.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/EmergePlatformData.h"
#include "entities/IAreaTrigger.h"
#include "entities/INodeControllable.h"
#include "entities/INodeInteractive.h"
#include "entities/Node.h"
#include "gameeffects/GameEffectIPlatformRefreshGridNode.h"
#include "helpers/SearchINodeInteractiveConstraints.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/ActionNodeChangeRoom.h"
#include "tasks/battle/ActionTurnEntityAdd.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/PlatformCarried.h"
#include "tasks/interactive/TaskIAreaTriggerActive.h"
#include "tasks/interactive/TaskINodeInteractiveAutoExecuteWhenEnterRoomTriggerAll.h"
#include "tasks/interactive/TaskINodeInteractiveInitialize.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

using namespace Blackbox::GameEffects;

Brasswick::Engine::Routine TaskEmergePlatformActivate::Execute()
{
    Entities::EmergePlatform* platform = nodeInteractive;
    if (!platform || !platform->CanBeActivated()) co_return;
    const glm::vec3 place = platform->GetPosition();

    const glm::vec3 centre(place.x, 0.0f, place.z);
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(BattleManager::ContainerCamera(), centre, CAMERA_TOLERANCE));
    AddAction(std::make_shared<Dungeon::Actions::ActionEmergePlatformActivate>(platform));
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    if (!nodeInteractive) co_return;

    Apply(std::make_shared<GameEffectIPlatformRefreshGridNode>(platform, glm::vec3(0.0f)));
    AddAction(std::make_shared<Dungeon::Actions::ActionEmergePlatformEmergeEnded>(platform));

    const std::vector<Entities::Node*> carried = platform->GetNodes();
    std::vector<Entities::INodeControllable*> units;
    std::vector<Entities::INodeInteractive*> interactives;
    for (Entities::Node* node : carried) {
        Brasswick::Engine::GameObject* holder = node->GetGameObject();
        if (auto* unit = holder->GetComponent<Entities::INodeControllable>()) units.push_back(unit);
        if (auto* interactive = holder->GetComponent<Entities::INodeInteractive>()) interactives.push_back(interactive);
    }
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
