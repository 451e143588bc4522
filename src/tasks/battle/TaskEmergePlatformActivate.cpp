/*
 * Raises a platform and then brings what it carries into the battle, in stages that depend on each
 * other: the rise, the grid refresh, room entry for the nodes below, then turns and zones, and
 * last the objects that react to entering. Child tasks and frame waits hand control back to the
 * engine, and scene objects may be destroyed meanwhile. The raw pointers are therefore paired with
 * ObjectRefs that are tested after such waits.
 */
#include "tasks/battle/TaskEmergePlatformActivate.h"

#include "actions/ActionEmergePlatformActivate.h"
#include "actions/ActionEmergePlatformEmergeEnded.h"
#include "blackbox/StepCameraCenter.h"
#include "entities/EmergePlatformData.h"
#include "entities/IAreaTrigger.h"
#include "entities/INodeControllable.h"
#include "entities/INodeInteractive.h"
#include "entities/Node.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "gameeffects/GameEffectIPlatformRefreshGridNode.h"
#include "helpers/SearchINodeInteractiveConstraints.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/battle/ActionNodeChangeRoom.h"
#include "tasks/battle/ActionTurnEntityAdd.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/PlatformCarried.h"
#include "tasks/buffs/TaskNodeRoomEnter.h"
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
    const Brasswick::Engine::ObjectRef<Entities::EmergePlatform> alive(platform);
    const glm::vec3 place = platform->GetPosition();

    // The height is dropped so that the camera aims at ground level: a platform at (4, -3, 7) is
    // centred at (4, 0, 7).
    const glm::vec3 centre(place.x, 0.0f, place.z);
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(BattleManager::ContainerCamera(), centre, CAMERA_TOLERANCE));
    const auto rise = std::make_shared<Dungeon::Actions::ActionEmergePlatformActivate>(platform);
    AddAction(rise);
    // Polls the action once a frame until it reports the platform active. The second condition
    // ends the wait if the platform is destroyed during the rise, and the check after the loop
    // tells the two exits apart.
    while (!rise->IsPlatformActive() && alive.Get()) {
        const auto frame = std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();
        co_yield frame;
    }
    if (!alive.Get()) co_return;

    Apply(std::make_shared<GameEffectIPlatformRefreshGridNode>(platform, glm::vec3(0.0f)));
    AddAction(std::make_shared<Dungeon::Actions::ActionEmergePlatformEmergeEnded>(platform));

    // Everything below the deck enters the battle's room, interactive objects set up as they come.
    std::vector<Entities::INodeInteractive*> entering;
    for (Entities::Node* node : PlatformNodesBelow(*platform)) {
        const Brasswick::Engine::ObjectRef<Entities::Node> held(node);
        // The room is changed before the entry task is run, so that task meets the node already in
        // the battle's room.
        AddAction(std::make_shared<Battle::Actions::ActionNodeChangeRoom>(node, BattleManager::room));
        auto enter = std::make_shared<Buffs::Tasks::TaskNodeRoomEnter>(node);
        co_yield Task::Execute(enter);
        // Entering the room may destroy the node; that skips this node and the rest go on.
        if (!held.Get()) continue;
        auto* interactive = node->GetGameObject()->GetComponent<Entities::INodeInteractive>();
        if (!interactive) continue;
        auto initialize = std::make_shared<Interactive::Tasks::TaskINodeInteractiveInitialize>(interactive);
        co_yield Task::Execute(initialize);
        // Tested again because the initialisation also yields. Objects that qualify are just
        // collected here, so that none acts while others are still being set up.
        if (held.Get() && Config::SearchINodeInteractiveConstraints::CanAutoExecuteWhenEnterRoom(interactive)) {
            entering.push_back(interactive);
        }
    }
    // The next loop reads the platform's nodes, so it must have outlived the tasks above.
    if (!alive.Get()) co_return;

    // What it carries comes into play: units take their turns, zones arm.
    for (Entities::Node* node : platform->GetNodes()) {
        Brasswick::Engine::GameObject* holder = node ? node->GetGameObject() : nullptr;
        if (!holder) continue;
        if (auto* unit = holder->GetComponent<Entities::INodeControllable>()) {
            // Without a turn manager the unit is left out of the turn order, but the remaining
            // nodes are still handled.
            if (TurnManager* turns = BattleManager::turnManager) AddAction(std::make_shared<Battle::Actions::ActionTurnEntityAdd>(turns, unit));
        }
        if (auto* zone = holder->GetComponent<Entities::IAreaTrigger>()) {
            auto activate = std::make_shared<Interactive::Tasks::TaskIAreaTriggerActive>(zone);
            co_yield Task::Execute(activate);
        }
    }
    // Runs last, when the units have been queued for the turn order and the zones activated.
    if (!entering.empty()) {
        auto together = std::make_shared<Interactive::Tasks::TaskINodeInteractiveAutoExecuteWhenEnterRoomTriggerAll>(entering);
        co_yield Task::Execute(together);
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
