/*
 * Holds and resets the state of the running mission, and answers questions about its units, sides
 * and alarm modifiers. Units are kept as weak handles in one static list; the unit queries return
 * lazy walks over it with different filters, so they see the list as it is at each step. When the
 * scene wakes, Awake publishes the scene's parts and then lets InitTesting prepare a developer
 * mission, whose squad GetEntitiesToSpawn later hands out in place of the deployed records. Clean
 * puts the mission state back to empty and also runs when the component is destroyed.
 */
#include "tasks/exploration/DungeonManager.h"

#include "entities/IEntityCindral.h"
#include "entities/INodeControllableExtension.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "entities/Node.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeUtils.h"
#include "entities/Player.h"
#include "framework/rendering/Engine3D.h"
#include "helpers/SearchAllConstraints.h"
#include "hub/Canticle.h"
#include "hub/EntityData.h"
#include "hub/Mission.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "saves/ConfigLibrary.h"
#include "saves/GameConfig.h"
#include "saves/GameStateConfig.h"
#include "saves/SaveTypes.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/events/DungeonEventDialogAction.h"
#include "tasks/exploration/DungeonModifier.h"
#include "tasks/exploration/DungeonTemplate.h"
#include "tasks/exploration/DungeonTest.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "tasks/exploration/TeamTest.h"

#include <climits>
#include <glm/vec4.hpp>

namespace Cindral::Dungeon::Exploration {

namespace Engine = Brasswick::Engine;
using Entities::INodePlayable;

std::unique_ptr<Map> DungeonManager::map;
std::shared_ptr<DungeonAwakeGauge> DungeonManager::dungeonAwakeGauge = std::make_shared<DungeonAwakeGauge>();
// Starts as an empty list object, never null: GetModifiers and the level functions dereference it
// without a check, so whoever replaces it must keep it non-null.
std::shared_ptr<DungeonManager::ModifierList> DungeonManager::modifiers = std::make_shared<ModifierList>();

// --- Weak handles and lazy walks over the player's units ---

DungeonManager::PlayableRef::PlayableRef(INodePlayable* unit) : unit(unit)
{
    // The casts and calls below need a live unit, so a handle has to be made while the unit still
    // exists.
    if (!unit) return;
    // The unit's own component, else its grid node; a unit that is no scene object has no end
    // to watch and is held as it is.
    const Engine::Component* component = dynamic_cast<const Engine::Component*>(unit);
    if (!component) component = unit->Get();
    // The token is shared, so it can still be asked after the component itself is gone; the unit
    // pointer is not touched for that check.
    if (component) lifetime = component->LifetimeToken();
}

INodePlayable* DungeonManager::PlayableRef::Get() const
{
    // No token means either a null handle or a unit that is not tied to a component; both return
    // the stored pointer unchanged.
    if (!lifetime) return unit;
    return lifetime->IsAlive() ? unit : nullptr;
}

DungeonManager::PlayableSequence::iterator::iterator(Filter filter, std::size_t index) : filter(filter), index(index)
{
    // Moves a begin iterator to its first match. An end iterator has the largest possible index,
    // so the skip stops at once.
    SkipToMatch();
}

// Equality compares this value, not the raw index. With 3 units, a walk that ran off at index 3
// and the end iterator both give the largest size_t, so they compare equal.
std::size_t DungeonManager::PlayableSequence::iterator::Position() const
{
    // Read live: a walk that reached the end of the list is the end, whatever was appended.
    return index < cindralPlayables.size() ? index : static_cast<std::size_t>(-1);
}

void DungeonManager::PlayableSequence::iterator::SkipToMatch()
{
    while (index < cindralPlayables.size()) {
        INodePlayable* unit = cindralPlayables[index].Get();
        // A unit whose object is gone is skipped even without a filter, so GetAllCindralPlayable
        // yields live objects only, though it includes dead units.
        if (unit && (!filter || filter(unit))) return;
        ++index;
    }
}

INodePlayable* DungeonManager::PlayableSequence::iterator::operator*() const
{
    // The handle is read again here: a unit destroyed after the iterator stopped on it reads as
    // null instead of a dangling pointer.
    return index < cindralPlayables.size() ? cindralPlayables[index].Get() : nullptr;
}

DungeonManager::PlayableSequence::iterator& DungeonManager::PlayableSequence::iterator::operator++()
{
    ++index;
    SkipToMatch();
    return *this;
}

DungeonManager::PlayableSequence::iterator DungeonManager::PlayableSequence::iterator::operator++(int)
{
    iterator before = *this;
    ++*this;
    return before;
}

// A snapshot of raw pointers: units appended later are not in it, and its entries no longer turn
// null when a unit is destroyed. Walk the sequence itself where units may come or go.
std::vector<INodePlayable*> DungeonManager::PlayableSequence::ToVector() const
{
    std::vector<INodePlayable*> units;
    for (INodePlayable* unit : *this) units.push_back(unit);
    return units;
}

namespace {

bool Dead(INodePlayable* unit) { return Config::SearchAllConstraints::Dead(unit); }
bool InBattle(INodePlayable* unit) { return Config::SearchAllConstraints::Active(unit); }
bool IsForgewright(INodePlayable* unit) { return Entities::INodeExtensions::IsForgewright(unit); }

bool Revivable(INodePlayable* unit)
{
    // A unit that does not implement INodeDestroyable counts as not revivable.
    const auto* destroyable = dynamic_cast<const Entities::INodeDestroyable*>(unit);
    return destroyable && destroyable->IsReviveable();
}

} // namespace

DungeonManager::PlayableSequence DungeonManager::GetAllCindralPlayable() { return PlayableSequence(nullptr); }

DungeonManager::PlayableSequence DungeonManager::GetAllCindralPlayableNotDead()
{
    // Filter is a plain function pointer, so these lambdas can capture nothing; a filter that
    // needs outside values must read them from static state.
    return PlayableSequence([](INodePlayable* unit) { return !Dead(unit); });
}

RoomTile* DungeonManager::GetCindralRoomTile()
{
    Entities::NodePlayer* side = GetCindral();
    // The room comes from the side's record, so the tile follows that record's room each time this
    // is called.
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    if (!record || !map) return nullptr;
    return map->GetRoom(record->room.x, record->room.y);
}

DungeonManager::PlayableSequence DungeonManager::GetCindralPlayableInBattleNotDead()
{
    return PlayableSequence([](INodePlayable* unit) {
        if (!InBattle(unit)) return false;
        return !Dead(unit) || (IsForgewright(unit) && Revivable(unit));
    });
}

DungeonManager::PlayableSequence DungeonManager::GetCindralPlayableNotInBattleNotDead()
{
    return PlayableSequence([](INodePlayable* unit) { return !InBattle(unit) && !Dead(unit); });
}

DungeonManager::PlayableSequence DungeonManager::GetForgewrightsNotDead()
{
    return PlayableSequence([](INodePlayable* unit) { return !Dead(unit) && IsForgewright(unit); });
}

DungeonManager::PlayableSequence DungeonManager::GetTroopsNotInBattleNotDead()
{
    return PlayableSequence(
        [](INodePlayable* unit) { return !InBattle(unit) && !Dead(unit) && Entities::INodeExtensions::IsTroop(unit); });
}

int DungeonManager::GetMinimumCognitionPointToSpawnTroop()
{
    // Starting at the largest int lets any real cost replace it: costs of 5 and 3 give 3, while no
    // waiting troop leaves the start value, which a caller must treat as none.
    int cheapest = INT_MAX;
    for (INodePlayable* unit : GetTroopsNotInBattleNotDead()) {
        cheapest = std::min(cheapest, Entities::INodeControllableExtension::GetDeploymentCognitionCost(unit));
    }
    return cheapest;
}

// --- Sides ---

Entities::NodePlayer* DungeonManager::GetPlayer(Entities::Faction::TYPE factionType)
{
    for (Entities::NodePlayer* player : players) {
        if (player && player->GetFactionType() == factionType) return player;
    }
    return nullptr;
}

Entities::NodePlayer* DungeonManager::GetPlayer(const Entities::Player& player)
{
    // The match is by faction type, not by definition: two definitions with the same type find the
    // same side node.
    return player.Faction() ? GetPlayer(player.Faction()->type) : nullptr;
}

// --- Modifiers in force ---

void DungeonManager::SetDungeonModifiers(std::shared_ptr<ModifierList> list)
{
    // A null list becomes a new empty one, which keeps the pointer usable everywhere else.
    modifiers = list ? std::move(list) : std::make_shared<ModifierList>();
}

void DungeonManager::SetDungeonModifier(std::shared_ptr<DungeonModifier> modifier, AWAKE_LEVEL level)
{
    // At most one entry is added per call. With 1 entry and level 2 the list grows to 2, and a
    // second call at level 2 adds nothing. Both sides are signed, since an unsigned size would
    // turn a negative level into a huge number.
    if (static_cast<long long>(modifiers->size()) < static_cast<long long>(level)) modifiers->push_back(std::move(modifier));
}

AWAKE_LEVEL DungeonManager::GetAlarmLevel()
{
    return dungeonAwakeGauge ? dungeonAwakeGauge->GetCurrentAlarmLevel() : AWAKE_LEVEL::LEVEL_0;
}

std::shared_ptr<DungeonModifier> DungeonManager::GetDungeonModifier(AWAKE_LEVEL level)
{
    const auto number = static_cast<long long>(level);
    if (number < 1 || number > static_cast<long long>(modifiers->size())) return nullptr;
    // Levels count from 1 and the list from 0, so level 2 reads index 1.
    return (*modifiers)[static_cast<std::size_t>(number - 1)];
}

void DungeonManager::CleanDungeonModifier(AWAKE_LEVEL level)
{
    // A negative level is raised to 0 and empties the list. With 5 entries and level 2, the last
    // three are popped and levels 1 and 2 stay. The list object is changed in place, so every
    // holder of it sees the cut.
    const long long keep = std::max(0LL, static_cast<long long>(level));
    while (!modifiers->empty() && static_cast<long long>(modifiers->size()) > keep) modifiers->pop_back();
}

// --- Mission start ---

void DungeonManager::SetDeploymentEntitiesData(const std::vector<std::shared_ptr<Hub::EntityData>>& records)
{
    // Copies the list but shares the records, so later changes to a record are seen here too.
    deploymentEntitiesData = records;
}

void DungeonManager::SetCindralEntitiesDataForTesting(const std::vector<std::shared_ptr<Entities::IEntityCindral>>& entities)
{
    cindralEntitiesDataForTesting = entities;
}

int DungeonManager::GetDifficulty() { return mission ? mission->GetDifficulty() : 0; }

std::vector<std::pair<std::shared_ptr<Entities::IEntityCindral>, std::shared_ptr<Hub::EntityData>>>
DungeonManager::GetEntitiesToSpawn()
{
    std::vector<std::pair<std::shared_ptr<Entities::IEntityCindral>, std::shared_ptr<Hub::EntityData>>> entries;
    if (testMod != TEST_MOD::NONE) {
        // These are the stored entities themselves, so repeated calls in a test start return the
        // same objects.
        for (const auto& entity : cindralEntitiesDataForTesting) entries.emplace_back(entity, nullptr);
        return entries;
    }
    for (const auto& record : deploymentEntitiesData) {
        if (!record) {
            Engine::Log::Error("No entity can be made of the unit record (none)");
            continue;
        }
        // A record that makes no entity is left out without a log line; otherwise the record
        // travels with its entity.
        if (auto entity = record->CreateEntity()) entries.emplace_back(std::move(entity), record);
    }
    return entries;
}

Brasswick::Camera::CameraContainer* DungeonManager::ContainerCamera()
{
    // Both handles are checked, so a missing view and a view without a live rig fall through to
    // the battle's camera alike.
    if (const Brasswick::Rendering::Engine3D* view = engine3D.Get()) {
        if (Brasswick::Camera::CameraContainer* rig = view->containerCamera.Get()) return rig;
    }
    return Battle::BattleManager::ContainerCamera();
}

void DungeonManager::InitTesting(Engine::Scene* scene)
{
    // A shipped build whose configuration failed to load must not quietly start a developer
    // mission: only the developer switch (or a test) opens one.
    if (!Boot::GameConfig::OVERRIDE_FIRST_LOADED_SCENE) {
        // An ordinary start also ends at this gate, silently; the error appears only when the
        // configuration registry is missing.
        if (!Brasswick::Libraries::ConfigLibrary::Instance()) {
            Engine::Log::Error("[DungeonManager] the configuration registry is not loaded; no mission starts");
        }
        return;
    }
    if (testMod != TEST_MOD::NONE) return;
    DungeonTest* test = nullptr;
    if (scene) {
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            // The first root object that holds a DungeonTest wins; later roots are not searched.
            if ((test = root->GetComponentInChildren<DungeonTest>(true))) break;
        }
    }
    // Leaving here changes nothing: the test mark is set further down, so the start still counts
    // as an ordinary one.
    if (!test) {
        Engine::Log::Error("[DungeonManager] the scene " + (scene ? scene->Name() : std::string("(none)")) +
                           " has no DungeonTest; no test mission starts");
        return;
    }
    if (platformStarter) platformStarter();
    Boot::GameStateConfig::Current(Boot::GameStateConfig::dungeon);
    // Set before the template is looked at, so a saved slot or a missing template still leaves the
    // start marked as a test, and GetEntitiesToSpawn then reads the test list.
    testMod = TEST_MOD::DUNGEON;
    // A saved slot is loaded by the mission start itself.
    if (test->state != DungeonTest::STATE::NEW_GAME) return;
    if (!test->dungeonTemplate) {
        // The scene needs no null check here, since a test can only have been found in one.
        Engine::Log::Error("[DungeonManager] the DungeonTest of " + scene->Name() + " has no template");
        return;
    }
    SetupTemplateTest(*test->dungeonTemplate);
}

void DungeonManager::SetupTemplateTest(const DungeonTemplate& dungeonTemplate)
{
    SetupTeamTest(dungeonTemplate.team);
    // A template that overrides the seed gives the same seed on every start; otherwise each call
    // draws a new one.
    missionSeed = dungeonTemplate.overrideSeed ? dungeonTemplate.seed : Engine::Random::Range(INT_MIN, INT_MAX);
    mission = dungeonTemplate.mission;
}

void DungeonManager::SetupTeamTest(const std::shared_ptr<TeamTest>& team)
{
    std::vector<std::shared_ptr<Entities::IEntityCindral>> copies;
    if (team) {
        for (const auto& entity : team->cindralEntitiesData) {
            // The copies keep the mission's units apart from the team's own, which would otherwise
            // be the very objects that are spawned.
            std::string error;
            // The save store's serializer knows the entity classes and their records.
            auto copy = TeamTest::CopyEntity(entity, Saves::SaveTypes::GetSerializer(), &error);
            if (!copy) {
                Engine::Log::Error("[DungeonManager] the test unit " + TeamTest::Describe(entity) + " of " + team->name +
                                   " cannot be copied (" + error + "); it is left out");
                continue;
            }
            copies.push_back(std::move(copy));
        }
    }
    // Runs without a team as well, so a squad from an earlier setup is replaced by an empty list
    // rather than left behind.
    SetCindralEntitiesDataForTesting(copies);
    canticles = team ? team->canticles : CanticleList{};
}

// --- Component life ---

void DungeonManager::LoadFields(const Engine::FieldReader& fields)
{
    refEngine3D = fields.GetString("refEngine3D", refEngine3D);
    refMapContainer = fields.GetString("refMapContainer", refMapContainer);
    table = fields.GetString("table", table);
}

void DungeonManager::Awake()
{
    Engine::GameObject* self = GetGameObject();
    const auto find = [self](const std::string& path) -> Engine::GameObject* {
        // An empty path means the part is not configured and gives null without a search.
        return path.empty() ? nullptr : self->FindChild(path);
    };
    Engine::GameObject* rig = find(refEngine3D);
    engine3D = rig ? rig->GetComponent<Brasswick::Rendering::Engine3D>() : nullptr;
    mapContainer = find(refMapContainer);
    tableObject = find(table);
    // Only a weak reference is published: the component's field owns the target, and the static
    // reads as expired once no owner is left.
    TestScreenshot = testScreenshot;
    go = self;
    dungeon = this;
    // Comes after the scene's parts and the manager are published, so whatever the test start runs
    // can already reach them.
    InitTesting(self->GetScene());
    // Cleared only after InitTesting has read it, so the switch serves a single waking and a later
    // manager does not start a test through it.
    Boot::GameConfig::OVERRIDE_FIRST_LOADED_SCENE = false;
}

void DungeonManager::Start() { GetGameObject()->SetActive(false); }

void DungeonManager::Update()
{
    // Looked up on every update, because the table can be destroyed while the manager lives on.
    Engine::GameObject* tableNow = tableObject.Get();
    if (!tableNow) {
        // The flag limits the warning to one per manager; without it the log would gain a line on
        // every update.
        if (!warnedNoTable) Engine::Log::Warning("[DungeonManager] no table: the camera's world position is not published");
        warnedNoTable = true;
        return;
    }
    // The value published under this name is the table's position, with w set to 0.
    Engine::ShaderGlobals::SetGlobalVector("CameraWorldPos", glm::vec4(tableNow->GetTransform().Position(), 0.0f));
}

// Clean may therefore run more than once for one mission, so each of its steps must work on state
// that is already empty.
void DungeonManager::OnDestroy() { Clean(); }

// missionSeed, engine3D, mapContainer, cinematic, TestScreenshot and platformStarter are not
// touched here and keep their values.
void DungeonManager::Clean()
{
    map.reset();
    go.Reset();
    dungeon.Reset();
    mission.reset();
    dungeonEvent = nullptr;
    dungeonEventActionVictory.reset();
    testMod = TEST_MOD::NONE;
    isLoadingSave = false;
    // A deployment may hold the old gauge: it keeps its value.
    dungeonAwakeGauge = std::make_shared<DungeonAwakeGauge>();
    // The list holds plain pointers, so clearing it destroys no side node.
    players.clear();
    deploymentEntitiesData.clear();
    cindralEntitiesDataForTesting.clear();
    cindralPlayables.clear();
    canticles.clear();
    // Leaves an empty list in place, so has_value is true after a Clean, while the program starts
    // with no value.
    canticlesUsed = CanticleList{};
    // The old list object is left as it is: a save being written may hold it.
    modifiers = std::make_shared<ModifierList>();
    // A mission left in the middle of a walk must not block the next mission's rooms.
    NodeDungeonPointer::isMoving = false;
}

} // namespace Cindral::Dungeon::Exploration
