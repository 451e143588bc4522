/*
 * Loads a battle room's scene fields, checks them against the built scene, turns its child paths
 * into references when the room wakes, and cuts its layouts down to the one in play. Awake sets
 * the order: references first, then the developer start, which may choose a template, then the
 * removal of authoring-only objects. Whole objects are removed through RemoveWithObject, which
 * reads roomTemplate to spare whatever holds the chosen layout, so the choice has to be stored
 * before anything is removed. BattleManager::room is shared with the battle and is cleared here
 * when it points to a room that goes away.
 */
#include "tasks/exploration/Room.h"

#include "entities/AreaSpawnDataMb.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadSceneMode.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/timeline/PlayableDirector.h"
#include "saves/ConfigLibrary.h"
#include "saves/GameConfig.h"
#include "saves/GameStateConfig.h"
#include "saves/UniqueObjectManager.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITaskBattleCustomDespawn.h"
#include "tasks/battle/ITaskBattleCustomSpawn.h"
#include "tasks/battle/ITaskTriggerable.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/RoomAutoDelete.h"
#include "tasks/exploration/RoomCameraBounds.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomDefaultEntityContainer.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/RoomTest.h"
#include "tasks/interactive/Cinematic.h"
#include "tasks/interactive/TriggerableTasks.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Exploration {

namespace Engine = Brasswick::Engine;
using Engine::GameObject;
using Engine::Log;

namespace {

// The task hooks a room scene may write, each optional and written as a triggerable task,
// {"class": ..., its fields} (see TriggerableTasks); a hook left out stays as code sets it.
using Hook = std::shared_ptr<Battle::Tasks::ITaskTriggerable> Room::*;
// Loading, path checking and path resolving all loop over this table, so a hook added here is
// covered by all three. The custom spawn and despawn tasks have other types and cannot be listed;
// the despawn task is loaded separately in LoadFields.
constexpr std::pair<const char*, Hook> HOOKS[] = {
    {"aftertimelineVelkhorAwake", &Room::aftertimelineVelkhorAwake},
    {"taskAfterInitialization", &Room::taskAfterInitialization},
    {"taskAfterInitializationOnlyOnStart", &Room::taskAfterInitializationOnlyOnStart},
    {"taskAfterLoading", &Room::taskAfterLoading},
    {"afterTimelineStart", &Room::afterTimelineStart},
};

// The callers pass the member's current value as the fallback, so a field left out changes
// nothing. The cast comes before the range check, which is well defined because both enums have a
// fixed 32-bit underlying type: a tileset of 8 becomes an unnamed enum value, IsValid finds it
// above STARHOLD (7), and Fail reports the field.
template <class E>
E ReadEnum(const Engine::FieldReader& fields, const char* field, E fallback, const char* range)
{
    const auto value = static_cast<E>(fields.GetInt(field, static_cast<int>(fallback)));
    if (!Room::IsValid(value)) fields.Fail(field, std::string("must be ") + range);
    return value;
}

} // namespace

Room::Room() = default;
// Also here: a room that never woke gets no OnDestroy.
Room::~Room()
{
    // Compared with this first, because another room may already have taken the pointer over and
    // must keep it.
    if (Battle::BattleManager::room == this) {
        Battle::BattleManager::room = nullptr;
    }
}

void Room::LoadFields(const Engine::FieldReader& fields)
{
    tileset = ReadEnum(fields, "tileset", tileset, "a tileset from 0 to 7");
    type = ReadEnum(fields, "type", type, "a room type from 0 to 3");
    // A bare scene loaded without content (grid tools) has no assets to resolve.
    roomData = Engine::ContentRegistry::Current() ? fields.GetAsset<RoomData>("roomData") : nullptr;
    if (fields.Has("cells")) {
        const nlohmann::json& list = fields.Json().at("cells");
        if (!list.is_array()) fields.Fail("cells", "expected a list of [x, y] cells");
        // Gathered in a local list, so cells is replaced as a whole and only after the last entry
        // was read. An empty list gets through here and is refused in CheckFieldPaths.
        std::vector<glm::vec2> read;
        for (const nlohmann::json& cell : list) {
            // The size is tested before the elements are indexed, since indexing a const JSON
            // array past its end is undefined. Only integer literals pass: [1, 2] is taken, [1,
            // 2.0] is refused because 2.0 is parsed as a float.
            const bool whole = cell.is_array() && cell.size() == 2 && cell[0].is_number_integer() &&
                               cell[1].is_number_integer();
            if (!whole) fields.Fail("cells", "expected [x, y] whole numbers, got " + cell.dump());
            read.emplace_back(cell[0].get<int>(), cell[1].get<int>());
        }
        cells = std::move(read);
    }
    // Unlike tileset and type, the paths fall back to an empty string and not to their current
    // value, so loading again without a field clears its path.
    paths.defaultEntityContainer = fields.GetString("defaultEntityContainer", "");
    paths.cameraFloorPositionBounds = fields.GetString("cameraFloorPositionBounds", "");
    paths.cinematic = fields.GetString("cinematic", "");
    paths.timelineVelkhorAwake = fields.GetString("timelineVelkhorAwake", "");
    paths.timelineStart = fields.GetString("timelineStart", "");
    paths.dlcSchismarCinematicCamera = fields.GetString("dlcSchismarCinematicCamera", "");
    // A hook content leaves out stays as the code set it.
    for (const auto& [field, hook] : HOOKS) {
        if (fields.Has(field)) this->*hook = Interactive::Tasks::TriggerableTasks::Load(fields, field);
    }
    // The room's own despawn rule, written the same way: {"class": ...}.
    if (fields.Has("taskCustomDespawn")) taskCustomDespawn = Interactive::Tasks::TriggerableTasks::LoadCustomDespawn(fields, "taskCustomDespawn");
}

void Room::CheckFieldPaths(const Engine::FieldReader& fields) const
{
    const GameObject& self = *GetGameObject();
    // Checked once the scene is built, so that code may make rooms piece by piece.
    // A GUID that does not resolve (or no content to resolve it in) is logged by the reader.
    // Without content loaded (a bare grid scene) no asset can be named.
    const bool named = fields.Has("roomData") && !fields.Json().at("roomData").is_null();
    // The raw field decides, not the roomData pointer: a null written out counts as unnamed, while
    // a GUID that failed to resolve is not reported a second time.
    if (!named && Engine::ContentRegistry::Current()) fields.Fail("roomData", "a battle room scene needs its room asset");
    if (cells.empty()) fields.Fail("cells", "a battle room covers at least one cell");
    // The battle launch loads the room's scene by the asset's name.
    const Engine::Scene* scene = self.GetScene();
    if (roomData && scene && scene->Name() != roomData->GetSceneName()) {
        fields.Fail("roomData", "the room scene '" + scene->Name() + "' is not named after its room asset '" +
                                    roomData->GetSceneName() + "'");
    }
    Engine::ChildPath::Check<RoomDefaultEntityContainer>(fields, self, "defaultEntityContainer", paths.defaultEntityContainer,
                                           "RoomDefaultEntityContainer");
    Engine::ChildPath::Check<RoomCameraBounds>(fields, self, "cameraFloorPositionBounds", paths.cameraFloorPositionBounds,
                                 "RoomCameraBounds");
    Engine::ChildPath::Check<Interactive::Cinematic>(fields, self, "cinematic", paths.cinematic, "Cinematic");
    Engine::ChildPath::Check<Engine::PlayableDirector>(fields, self, "timelineVelkhorAwake", paths.timelineVelkhorAwake,
                                         "PlayableDirector");
    Engine::ChildPath::Check<Engine::PlayableDirector>(fields, self, "timelineStart", paths.timelineStart, "PlayableDirector");
    Engine::ChildPath::Check<Engine::Camera>(fields, self, "dlcSchismarCinematicCamera", paths.dlcSchismarCinematicCamera, "Camera");
    // Covers hooks set by code as well as loaded ones; an unset hook is passed as a null pointer.
    for (const auto& [field, hook] : HOOKS) {
        Interactive::Tasks::TriggerableTasks::CheckFieldPaths((this->*hook).get(), fields, field, self);
    }
}

std::string Room::Describe() const
{
    if (roomData) return roomData->GetSceneName();
    return GetGameObject() ? GetGameObject()->Name() : std::string("(no object)");
}

// Both end cells count, hence the added one: cells (2, 3) and (4, 3) give (4, 3) - (2, 3) + (1, 1)
// = (3, 1). This is the bounding box, so the gap at (3, 3) is included.
glm::vec2 Room::GetSize() const
{
    if (cells.empty()) return glm::vec2(0.0f);
    return GetMaxCoord() - GetMinCoord() + glm::vec2(1.0f);
}

// The result need not be a cell of the room: cells (0, 2) and (1, 0) give (0, 0).
glm::vec2 Room::GetMinCoord() const
{
    if (cells.empty()) return glm::vec2(0.0f);
    glm::vec2 low = cells.front();
    for (const glm::vec2& cell : cells) low = glm::vec2(std::min(low.x, cell.x), std::min(low.y, cell.y));
    return low;
}

glm::vec2 Room::GetMaxCoord() const
{
    if (cells.empty()) return glm::vec2(0.0f);
    glm::vec2 high = cells.front();
    for (const glm::vec2& cell : cells) high = glm::vec2(std::max(high.x, cell.x), std::max(high.y, cell.y));
    return high;
}

void Room::SetTemplate(RoomTemplateData::TEMPLATE value) { ChooseTemplate(value, false); }

void Room::SetTemplateDlc(RoomTemplateData::TEMPLATE value, START_POSITION startPosition)
{
    ChooseTemplate(value, true);
    // Runs after the choice, so that RemoveWithObject knows which objects hold the chosen
    // template. Start positions are compared by their numbers.
    const std::vector<Entities::AreaSpawnDataMb*> areas =
        GetGameObject()->GetComponentsInChildren<Entities::AreaSpawnDataMb>(true);
    for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
        if (static_cast<int>((*it)->startPosition) != static_cast<int>(startPosition)) RemoveWithObject(*it);
    }
}

void Room::ChooseTemplate(RoomTemplateData::TEMPLATE value, bool keepObjects)
{
    const std::vector<RoomTemplate*> layouts = GetGameObject()->GetComponentsInChildren<RoomTemplate>(true);
    if (layouts.empty()) {
        Log::Error("[Room] '" + Describe() + "' has no template to choose");
        return;
    }
    // Walked from the last: the last match in child order wins, unless one is chosen already.
    RoomTemplate* chosen = roomTemplate;
    // With layouts numbered 0, 1, 1 and a value of 1, the third is taken. When roomTemplate is
    // already set the loop is not entered: the earlier choice stands whatever the value, and no
    // error is logged.
    for (auto it = layouts.rbegin(); it != layouts.rend() && !chosen; ++it) {
        if ((*it)->data.roomTemplate == value) chosen = *it;
    }
    if (!chosen) {
        // Content that names a layout the room lacks still plays, on the first layout: a room
        // without a template would have no objectives at all.
        chosen = layouts.front();
        Log::Error("[Room] '" + Describe() + "' has no template " + std::to_string(static_cast<int>(value)) +
                   "; it keeps its first template (" + std::to_string(static_cast<int>(chosen->data.roomTemplate)) + ")");
    }
    // Stored before the removals below: RemoveWithObject climbs from roomTemplate, and without it
    // a rejected layout that is a parent of the chosen one would take the chosen one along.
    roomTemplate = chosen;
    for (auto it = layouts.rbegin(); it != layouts.rend(); ++it) {
        if (*it == chosen) continue;
        if (keepObjects) {
            GameObject::Destroy(*it);
        } else {
            RemoveWithObject(*it);
        }
    }
}

// Climbs from the chosen template's object through its parents. With the template on B below A, a
// component on A is met on the way up, so only that component goes; one on a sibling of B is never
// met, so its object goes with everything below it. While no template is chosen, only the room's
// own object is spared.
void Room::RemoveWithObject(Engine::Component* component) const
{
    GameObject* holder = component->GetGameObject();
    bool shared = holder == GetGameObject();
    for (const GameObject* at = roomTemplate ? roomTemplate->GetGameObject() : nullptr; at && !shared; at = at->Parent()) {
        shared = at == holder;
    }
    if (shared) {
        GameObject::Destroy(component);
    } else {
        GameObject::Destroy(holder);
    }
}

void Room::InitTesting()
{
    // A shipped build whose configuration failed to load must not quietly open a developer
    // battle: only the developer switch (or a test) opens one.
    if (!Boot::GameConfig::OVERRIDE_FIRST_LOADED_SCENE) {
        if (!Brasswick::Libraries::ConfigLibrary::Instance()) {
            Log::Error("[Room] the configuration registry is not loaded; the room '" + Describe() + "' starts nothing");
        }
        return;
    }
    // testMod is set further down, so a later call stops here even if the switch is set again.
    if (DungeonManager::testMod != DungeonManager::TEST_MOD::NONE) return;

    RoomTest* test = nullptr;
    if (Engine::Scene* scene = GetGameObject()->GetScene()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if ((test = root->GetComponentInChildren<RoomTest>(true))) break;
        }
    }
    if (!test) {
        Log::Error("[Room] the room '" + Describe() + "' has no RoomTest; no room test starts");
        return;
    }

    // All layouts are switched on before one is chosen, so the kept one is active whichever it is,
    // and all are when the RoomTest names none.
    for (RoomTemplate* layout : GetGameObject()->GetComponentsInChildren<RoomTemplate>(true)) {
        layout->GetGameObject()->SetActive(true);
    }
    if (DungeonManager::platformStarter) DungeonManager::platformStarter();
    DungeonManager::testMod = DungeonManager::TEST_MOD::ROOM;
    Battle::BattleManager::room = this;
    Boot::GameStateConfig::Current(Boot::GameStateConfig::dungeon);
    if (Engine::Application* app = Engine::Application::Current()) {
        // testMod and the battle's room are set before these scenes are requested, so code waking
        // in them can read both. A scene already loaded is not added twice.
        for (const char* name : {"BattleConfig", "Exploration"}) {
            if (!app->Scenes().IsLoaded(name)) app->Scenes().LoadSceneAsync(name, Engine::LoadSceneMode::Additive);
        }
    }

    DungeonManager::SetupTeamTest(test->team);
    DungeonManager::mission = test->mission;

    RoomTemplate* wanted = test->GetTemplate();
    // The test start has already taken effect here; only the choice is skipped, and roomTemplate
    // stays as it was.
    if (!wanted) {
        Log::Error("[Room] the RoomTest of '" + Describe() + "' names no template; every template is kept");
        return;
    }
    // This tileset's layouts share their objects, so they need the variant that removes only
    // components; a test uses the first start position.
    if (tileset == TILESET::STARHOLD) {
        SetTemplateDlc(wanted->data.roomTemplate, START_POSITION::START_POSITION_1);
    } else {
        SetTemplate(wanted->data.roomTemplate);
    }
}

void Room::Awake()
{
    GameObject& self = *GetGameObject();
    // Everything is looked up before InitTesting and the removals below can take objects out of
    // the tree.
    uniqueObjectManager = self.GetComponent<Saves::UniqueObjectManager>();
    defaultEntityContainer = Engine::ChildPath::Find<RoomDefaultEntityContainer>(self, paths.defaultEntityContainer);
    cameraFloorPositionBounds = Engine::ChildPath::Find<RoomCameraBounds>(self, paths.cameraFloorPositionBounds);
    cinematic = Engine::ChildPath::Find<Interactive::Cinematic>(self, paths.cinematic);
    timelineVelkhorAwake = Engine::ChildPath::Find<Engine::PlayableDirector>(self, paths.timelineVelkhorAwake);
    timelineStart = Engine::ChildPath::Find<Engine::PlayableDirector>(self, paths.timelineStart);
    dlcSchismarCinematicCamera = Engine::ChildPath::Find<Engine::Camera>(self, paths.dlcSchismarCinematicCamera);
    for (const auto& [field, hook] : HOOKS) Interactive::Tasks::TriggerableTasks::ResolvePaths((this->*hook).get(), self);

    InitTesting();
    // Cleared even when InitTesting returned early, so the switch serves only the first room that
    // wakes.
    Boot::GameConfig::OVERRIDE_FIRST_LOADED_SCENE = false;

    // Has to follow InitTesting: a RoomTest standing in an authoring-only object would otherwise
    // be removed before it is read, and a template chosen there is spared here.
    const std::vector<RoomAutoDelete*> authoringOnly = self.GetComponentsInChildren<RoomAutoDelete>(true);
    for (auto it = authoringOnly.rbegin(); it != authoringOnly.rend(); ++it) RemoveWithObject(*it);

    // These objects are switched off and not destroyed, so the references can still be used to
    // start them later.
    if (Engine::PlayableDirector* timeline = timelineVelkhorAwake.Get()) timeline->GetGameObject()->SetActive(false);
    if (Engine::PlayableDirector* timeline = timelineStart.Get()) timeline->GetGameObject()->SetActive(false);
    if (Engine::Camera* camera = dlcSchismarCinematicCamera.Get()) camera->GetGameObject()->SetActive(false);
}

void Room::OnDestroy()
{
    // A room that woke lets go of the battle's pointer here, ahead of the same check in the
    // destructor.
    if (Battle::BattleManager::room == this) {
        Battle::BattleManager::room = nullptr;
    }
}

} // namespace Cindral::Dungeon::Exploration
