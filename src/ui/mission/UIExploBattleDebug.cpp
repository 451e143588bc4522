/*
 * Turns a button click into battle launches. LoadFields resolves the event asset; OnClick spawns
 * that event on the current map, sets up its node and then starts the launches. Each step needs
 * the one before it, so a missing map or node ends the click with a warning before any launch.
 */
#include "ui/mission/UIExploBattleDebug.h"

#include "blackbox/BlackboxManager.h"
#include "entities/INodeDungeonEvent.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventDialogAction.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/TaskExploLaunchBattle.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

UIExploBattleDebug::UIExploBattleDebug() = default;
UIExploBattleDebug::~UIExploBattleDebug() = default;

void UIExploBattleDebug::LoadFields(const FieldReader& fields)
{
    // With no current content registry the asset is not looked up and debugBattle keeps its value,
    // null by default, which makes OnClick return at once.
    if (ContentRegistry::Current()) debugBattle = fields.GetAsset<Exploration::DungeonEvent>("debugBattle");
}

void UIExploBattleDebug::OnClick()
{
    if (!debugBattle) return;
    Exploration::Map* map = Exploration::DungeonManager::map.get();
    if (!map) {
        Log::Warning("[UIExploBattleDebug] '" + GetGameObject()->Name() + "': no map to place the event \"" +
                     debugBattle->name + "\" on; no battle starts");
        return;
    }
    GameObject* object = map->SpawnEvent(*debugBattle, glm::vec3(0.0f));
    // A failed spawn and a spawned object without an event node both end in the same warning
    // below.
    auto* node = object ? object->GetComponent<Entities::INodeDungeonEvent>() : nullptr;
    if (!node) {
        Log::Warning("[UIExploBattleDebug] '" + GetGameObject()->Name() + "': the event \"" + debugBattle->name +
                     "\" gives no event node; no battle starts");
        return;
    }
    node->Setup(debugBattle, {}, glm::vec2(0.0f), nullptr);
    // Only the number of actions counts, not what they hold: three actions start three launches
    // with the same room data, template and start position, and an empty list places the event but
    // launches nothing.
    for (std::size_t i = 0; i < debugBattle->noDialogActions.size(); ++i) {
        auto launch = std::make_shared<Exploration::Tasks::TaskExploLaunchBattle>(
            nullptr, debugBattle->roomData, Exploration::RoomTemplateData::TEMPLATE::TEMPLATE_1,
            Interactive::AreaSpawnDataMb::START_POSITION::START_POSITION_1, nullptr);
        Blackbox::BlackboxManager::StartBlackboxRoutine(Blackbox::BlackboxManager::Execute(std::move(launch)));
    }
}

} // namespace Cindral::Dungeon::UI
