/*
 * Loads the settings for playing a battle room directly and resolves what they refer to: the
 * layout to play, the battle saves made in the room, and the settings of the battle in progress.
 * The layout is kept as a path when the fields are loaded and looked up on the first GetTemplate
 * call. GetProfileIds does more than list saves, since it can also set the state back to a new
 * game.
 */
#include "tasks/exploration/RoomTest.h"

#include "hub/Mission.h"
#include "platform/core/Application.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/TeamTest.h"

namespace Cindral::Dungeon::Exploration {

namespace Engine = Brasswick::Engine;

void RoomTest::LoadFields(const Engine::FieldReader& fields)
{
    const int read = fields.GetInt("state", static_cast<int>(state));
    // Checked as a plain number before the cast, so that the enum holds only its two named values.
    if (read != 0 && read != 1) fields.Fail("state", "is neither 0 (new game) nor 1 (load game)");
    state = static_cast<STATE>(read);
    // Only the path is stored here; CheckFieldPaths tests it and GetTemplate follows it.
    templatePath = fields.GetString("template", templatePath);
    mission = fields.GetAsset<Hub::Mission>("mission");
    awakeLevel = fields.GetInt("awakeLevel", awakeLevel);
    infiniteTurn = fields.GetBool("infiniteTurn", infiniteTurn);
    tryToSpawnTroopsAtStart = fields.GetBool("tryToSpawnTroopsAtStart", tryToSpawnTroopsAtStart);
    enableBattleDialog = fields.GetBool("enableBattleDialog", enableBattleDialog);
    sethnarDefeated = fields.GetBool("sethnarDefeated", sethnarDefeated);
    morkhalDefeated = fields.GetBool("morkhalDefeated", morkhalDefeated);
    tirzhelDefeated = fields.GetBool("tirzhelDefeated", tirzhelDefeated);
    ashbaradDefeated = fields.GetBool("ashbaradDefeated", ashbaradDefeated);
    quthranDefeated = fields.GetBool("quthranDefeated", quthranDefeated);
    team = fields.GetAsset<TeamTest>("team");
    profileIndex = fields.GetInt("profileIndex", profileIndex);
}

void RoomTest::CheckFieldPaths(const Engine::FieldReader& fields) const
{
    Engine::ChildPath::Check<RoomTemplate>(fields, *GetGameObject(), "template", templatePath, "RoomTemplate");
}

RoomTemplate* RoomTest::GetTemplate()
{
    // A pointer that is already set wins over the path and is kept from then on. While the lookup
    // finds nothing it is tried again on the next call.
    if (!roomTemplate) roomTemplate = Engine::ChildPath::Find<RoomTemplate>(*GetGameObject(), templatePath);
    return roomTemplate;
}

bool RoomTest::IsVelkhorBoss() const
{
    // Reads the stored state rather than GetState, so settings marked as load game give false even
    // in the boss scene.
    if (state != STATE::NEW_GAME) return false;
    Engine::Application* app = Engine::Application::Current();
    const Engine::Scene* active = app ? app->Scenes().GetActiveScene() : nullptr;
    return active && active->Name() == "Velkhor_B_04_Boss";
}

std::vector<std::pair<std::string, std::int32_t>> RoomTest::GetProfileIds()
{
    using Saves::SaveState;
    const Room* room = GetGameObject()->GetComponentInParent<Room>(true);
    // Without a room above this object, or without room data, the id stays empty.
    const std::string battleId = room && room->roomData ? room->roomData->name : std::string();
    // Refreshed before the list is read, as the slots are taken from that list.
    Saves::SaveManager::RefreshSaveStates();
    std::vector<std::pair<std::string, std::int32_t>> ids;
    for (const auto& saved : Saves::SaveManager::GetAllSaveStates()) {
        if (!saved || !saved->IsState(SaveState::Data::STATE::BATTLE)) continue;
        // The test for an empty id keeps a room without data from matching saves whose own battle
        // id is empty.
        if (!battleId.empty() && saved->data.battleId == battleId) ids.emplace_back(saved->GetEditorName(), saved->data.index);
    }
    // A side effect on the settings: when no battle save matches, load game has nothing to load
    // and the state goes back to new game.
    if (ids.empty()) state = STATE::NEW_GAME;
    return ids;
}

RoomTest* RoomTest::OfBattleRoom()
{
    // The settings are looked for on the room's own object, not on its children.
    Room* room = Battle::BattleManager::room;
    Engine::GameObject* object = room ? room->GetGameObject() : nullptr;
    return object ? object->GetComponent<RoomTest>() : nullptr;
}

} // namespace Cindral::Dungeon::Exploration
