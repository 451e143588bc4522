/*
 * Checks the static mission state of DungeonManager: modifiers by alarm level, sides, playable
 * units, entities to spawn, the clean, and the manager's life in a loaded scene. This state
 * belongs to the process and not to a test, so the base fixture cleans it after each one. The unit
 * fixture adds builders that make commanders and troops in a scene and register them with the
 * manager, whose walks are then compared by object name. Tests that need a scene make their own
 * application, which is gone by the time the fixture cleans.
 */
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "data/BuffContainer.h"
#include "data/BuffReanimationProtocolBeginTurn.h"
#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EntityLife.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeDrudge.h"
#include "entities/NodeForgewright.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "framework/rendering/Engine3D.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/Mission.h"
#include "platform/core/Application.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "saves/GameConfig.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/DungeonModifier.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration {
namespace {

namespace Engine = Brasswick::Engine;
using Entities::INodePlayable;
using ModifierList = DungeonManager::ModifierList;

class MissionHolderTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a test that stops early leaves neither mission state
    // nor the developer switch behind. By then the application of the test or of the derived
    // fixture is already destroyed, so this clean works without a live scene.
    ~MissionHolderTest() override
    {
        DungeonManager::Clean();
        Boot::GameConfig::OVERRIDE_FIRST_LOADED_SCENE = false;
    }

    std::shared_ptr<DungeonModifier> Modifier(const std::string& name)
    {
        auto modifier = std::make_shared<DungeonModifier>();
        modifier->name = name;
        return modifier;
    }
    static std::vector<std::string> NamesOf(const ModifierList& list)
    {
        std::vector<std::string> names;
        // A null entry keeps its place as "null", so the comparison covers the length and order of
        // the list as well.
        for (const auto& modifier : list) names.push_back(modifier ? modifier->name : "null");
        return names;
    }

    // Declared before the content, so messages logged while the content is set up are captured
    // too.
    LogCapture log;
    GameContent content;
};

// The modifiers in force, indexed by alarm level: element 0 holds level 1.
TEST_F(MissionHolderTest, ModifiersInForceFollowTheirLevels)
{
    const auto a = Modifier("a"), b = Modifier("b"), c = Modifier("c"), d = Modifier("d");
    // Level N belongs to element N - 1, but a set only fills a gap at the end. On {a}, level 1
    // finds element 0 taken and drops b, while level 2 appends it; on an empty list level 3 lands
    // at element 0, with no padding for levels 1 and 2. The clean keeps as many entries as its
    // level's number: 2 leaves a and b of four, 0 and -1 leave none, 7 leaves both of two.
    const struct {
        const char* what;
        ModifierList start;
        std::function<void()> act;
        std::vector<std::string> expected;
    } cases[] = {
        {"level 3 on an empty list goes to element 0", {}, [&] { DungeonManager::SetDungeonModifier(c, AWAKE_LEVEL::LEVEL_3); }, {"c"}},
        {"level 1 on a list of one changes nothing", {a}, [&] { DungeonManager::SetDungeonModifier(b, AWAKE_LEVEL::LEVEL_1); }, {"a"}},
        {"level 2 on a list of one appends", {a}, [&] { DungeonManager::SetDungeonModifier(b, AWAKE_LEVEL::LEVEL_2); }, {"a", "b"}},
        {"clean to 2 keeps the first two", {a, b, c, d}, [] { DungeonManager::CleanDungeonModifier(AWAKE_LEVEL::LEVEL_2); }, {"a", "b"}},
        {"clean to 0 empties", {a, b, c, d}, [] { DungeonManager::CleanDungeonModifier(AWAKE_LEVEL::LEVEL_0); }, {}},
        {"clean to -1 empties", {a, b}, [] { DungeonManager::CleanDungeonModifier(static_cast<AWAKE_LEVEL>(-1)); }, {}},
        {"clean above the count keeps all", {a, b}, [] { DungeonManager::CleanDungeonModifier(AWAKE_LEVEL::LEVEL_7); }, {"a", "b"}},
    };
    // Inside this loop c is the table row and hides the modifier c, which the checks after the
    // loop use again. Each row sets its own start list, so the rows do not depend on their order.
    for (const auto& c : cases) {
        DungeonManager::SetDungeonModifiers(c.start);
        c.act();
        EXPECT_EQ(NamesOf(DungeonManager::GetModifiers()), c.expected) << c.what;
    }

    DungeonManager::SetDungeonModifiers(ModifierList{});
    DungeonManager::SetDungeonModifier(c, AWAKE_LEVEL::LEVEL_3);
    // The lookup goes by position and not by the level given at the set: c was set for level 3,
    // sits at element 0 and so answers for level 1. Level 0 has no element and reads as null.
    EXPECT_EQ(DungeonManager::GetDungeonModifier(AWAKE_LEVEL::LEVEL_1), c);
    EXPECT_EQ(DungeonManager::GetDungeonModifier(AWAKE_LEVEL::LEVEL_0), nullptr);
    EXPECT_EQ(DungeonManager::GetDungeonModifier(AWAKE_LEVEL::LEVEL_2), nullptr) << "above the count";

    // A restore puts its own list object in force, and the save reads that very object.
    auto restored = std::make_shared<ModifierList>(ModifierList{a, b});
    DungeonManager::SetDungeonModifiers(restored);
    // Addresses are compared because a copy with equal contents would pass a comparison of names,
    // yet changes made to it would not reach the restored list.
    EXPECT_EQ(&DungeonManager::GetModifiers(), restored.get());
}

// The sides are a fresh scan each time: found by faction type or by side asset, a side added
// later is found, and none is left after the clean.
TEST_F(MissionHolderTest, SidesAreScannedAfreshByFactionOrAsset)
{
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Mission");
    // Adds the node to the manager's list by hand, so the list order is the order of these calls.
    const auto side = [&](const char* name) {
        auto* node = scene->CreateGameObject(name)->AddComponent<Entities::NodePlayer>();
        node->GetNodePlayerData()->player = content.Named<Entities::Player>(name);
        DungeonManager::players.push_back(node);
        return node;
    };
    // This early miss matters: a lookup that remembered its null answer would fail the later
    // check, made once the side exists. The same holds for the Kyrathi lookup below.
    EXPECT_EQ(DungeonManager::GetCindral(), nullptr) << "before the sides exist";
    auto* vexil = side("Player_Vexil");
    EXPECT_EQ(DungeonManager::GetVexil(), vexil);
    EXPECT_EQ(DungeonManager::GetKyrathi(), nullptr);
    auto* cindral = side("Player_Cindral");
    auto* kyrathi = side("Player_Kyrathi");
    // A second node with the same side asset, which must not displace the first.
    side("Player_Cindral");
    EXPECT_EQ(DungeonManager::GetCindral(), cindral) << "the first in list order";
    EXPECT_EQ(DungeonManager::GetKyrathi(), kyrathi) << "added after the first lookups";
    EXPECT_EQ(DungeonManager::GetPlayer(*content.Named<Entities::Player>("Player_Vexil")), vexil);

    // The application and its scene are still alive here, so the null answers come from the clean
    // and not from the end of the scene.
    DungeonManager::Clean();
    EXPECT_EQ(DungeonManager::GetCindral(), nullptr);
    EXPECT_EQ(DungeonManager::GetVexil(), nullptr);
}

// What is tested: the six enumerations of the player's units and the cheapest troop to deploy.
// Actions: spawn three commanders and five troops in battle or on the map, alive or dead, one
//   commander still revivable through its reanimation buff, one whose buff is spent; walk each.
// Expected: each yields exactly its set in spawn order; gone units are skipped.
class MissionUnitsTest : public MissionHolderTest {
protected:
    // `revivals` used of a one-revival reanimation protocol; -1 for no protocol.
    Entities::NodeForgewright* Commander(const std::string& name, bool inBattle, bool dead, int revivals)
    {
        Engine::GameObject* object = Object(name);
        auto* unit = object->AddComponent<Entities::NodeForgewright>();
        auto definition = std::make_shared<Entities::ForgewrightDataBase>();
        definition->life = Entities::EntityLife(10, 0, 0);
        // Written out so that every unit has 10 hp, unless Finish sets it to 0 for a dead one.
        definition->life.hp = 10;
        definitions.push_back(definition);
        // Has to come before Finish, which reaches the life through the record.
        unit->Record().Setup(nullptr, definition, AWAKE_LEVEL::LEVEL_0);
        Finish(*object, *unit, inBattle, dead);
        // The protocol allows one revival: with 0 used a dead commander can still return, with 1
        // used it is gone for good. A negative number adds no buff, so such a commander is judged
        // by its hp alone.
        if (revivals >= 0) {
            auto protocol = std::make_shared<Data::BuffReanimationProtocolBeginTurn>();
            protocol->reanimationMax = 1;
            protocol->reanimationCount = revivals;
            unit->GetBuffs().Add(protocol);
        }
        return unit;
    }
    // The player's troop kinds are playable units; the servant troop's node is not one yet, so
    // the test plays one through a node that adds the player's unit contract.
    class PlayerTroop : public Entities::NodeDrudge, public virtual INodePlayable {
    public:
        // One answer for a class with two bases: the name comes from the troop node.
        std::string GetName() const override { return NodeDrudge::GetName(); }
    };

    Entities::NodeDrudge* Troop(const std::string& name, bool inBattle, bool dead, int cost)
    {
        Engine::GameObject* object = Object(name);
        auto* unit = object->AddComponent<PlayerTroop>();
        auto entity = std::make_shared<Entities::Drudge>();
        entity->RefData(content.Named<Entities::DrudgeDataBase>("Troop_Drudge"));
        // The node gets a plain pointer, which keeps nothing alive; the fixture's list, filled
        // below, holds the entity for the rest of the test.
        unit->Setup(entity.get());
        // The test relies on each entity having a baseData of its own. The dead troop made last
        // writes a cost of 1 here; if the troops shared the data, the cheapest cost would read 1
        // and not the expected 2.
        entity->baseData->cognitionPointCostDeployment = cost;
        entity->baseData->life = Entities::EntityLife(10, 0, 0);
        entity->baseData->life.hp = 10;
        entities.push_back(entity);
        Finish(*object, *unit, inBattle, dead);
        return unit;
    }

    static std::vector<std::string> Names(const DungeonManager::PlayableSequence& units)
    {
        std::vector<std::string> names;
        for (INodePlayable* unit : units) names.push_back(unit->Get()->GetGameObject()->Name());
        return names;
    }

    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Mission");
    // These two lists own what the builders make, so entities and definitions stay alive after the
    // builder returns.
    std::vector<std::shared_ptr<Entities::Drudge>> entities;
    std::vector<std::shared_ptr<Entities::ForgewrightDataBase>> definitions;

private:
    // The part common to both builders: the node and the renderer are on the object before the
    // unit component is added.
    Engine::GameObject* Object(const std::string& name)
    {
        Engine::GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Entities::Node>();
        object->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
        return object;
    }
    void Finish(Engine::GameObject& object, Entities::NodeControllable& unit, bool inBattle, bool dead)
    {
        Tasks::TaskObjectInitialize::Initialize(object);
        // Death is a plain write of 0 hp after the initialization, so a dead unit is set up
        // exactly like a living one. Being active is what puts a unit in battle; an inactive one
        // counts as on the map.
        if (dead) unit.Record().GetLife()->hp = 0;
        unit.SetActive(inBattle);
        // The order of these calls is the spawn order that the walks must yield. The cast gives
        // null for a unit without the player's unit contract, which is why troops are made as
        // PlayerTroop.
        DungeonManager::AddCindralPlayable(dynamic_cast<INodePlayable*>(&unit));
    }
};

TEST_F(MissionUnitsTest, EachEnumerationYieldsItsUnitsInSpawnOrder)
{
    // The units cover commander and troop, alive and dead, in battle and on the map, so a walk
    // that forgets one of its conditions lets in a name the table does not list.
    auto* aldren = Commander("Aldren", true, false, -1);
    Commander("Fallen, revivable", true, true, 0);
    Commander("Fallen for good", true, true, 1);
    Troop("Drudge in battle", true, false, 3);
    Troop("Dead drudge in battle", true, true, 1);
    Troop("Drudge on the map", false, false, 4);
    Troop("Cheap drudge on the map", false, false, 2);
    Troop("Dead drudge on the map", false, true, 1)->Get();

    using S = DungeonManager::PlayableSequence;
    // The in-battle walk is the only filtered one that lets a dead unit through: the commander
    // with a revival left. The walk of commanders not dead leaves that same commander out, so the
    // two rules must stay apart.
    const struct {
        const char* what;
        std::function<S()> walk;
        std::vector<std::string> expected;
    } cases[] = {
        {"all", DungeonManager::GetAllCindralPlayable,
         {"Aldren", "Fallen, revivable", "Fallen for good", "Drudge in battle", "Dead drudge in battle", "Drudge on the map",
          "Cheap drudge on the map", "Dead drudge on the map"}},
        {"all not dead", DungeonManager::GetAllCindralPlayableNotDead,
         {"Aldren", "Drudge in battle", "Drudge on the map", "Cheap drudge on the map"}},
        {"in battle, not dead or a revivable commander", DungeonManager::GetCindralPlayableInBattleNotDead,
         {"Aldren", "Fallen, revivable", "Drudge in battle"}},
        {"not in battle, not dead", DungeonManager::GetCindralPlayableNotInBattleNotDead,
         {"Drudge on the map", "Cheap drudge on the map"}},
        {"commanders not dead", DungeonManager::GetForgewrightsNotDead, {"Aldren"}},
        {"troops not in battle, not dead", DungeonManager::GetTroopsNotInBattleNotDead,
         {"Drudge on the map", "Cheap drudge on the map"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Names(c.walk()), c.expected) << c.what;
    // Living troops on the map cost 4 and 2, so the answer is 2. Both dead troops cost 1 and would
    // win if they were counted; the one in battle at cost 3 does not count either.
    EXPECT_EQ(DungeonManager::GetMinimumCognitionPointToSpawnTroop(), 2);

    // A unit appended during a walk is reached by that walk.
    std::vector<std::string> walked;
    // The walk has to read the live list as it goes: a snapshot taken at the start would miss the
    // late troop. The size check adds that troop once, during the first step, so the walk ends
    // after three.
    for (INodePlayable* unit : DungeonManager::GetTroopsNotInBattleNotDead()) {
        walked.push_back(unit->Get()->GetGameObject()->Name());
        if (walked.size() == 1) Troop("Late drudge", false, false, 5);
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"Drudge on the map", "Cheap drudge on the map", "Late drudge"}));

    // Every troop deployed: none left to spawn.
    for (INodePlayable* unit : DungeonManager::GetTroopsNotInBattleNotDead().ToVector()) unit->SetActive(true);
    // With no troop left the minimum stays at the largest int, a cost that no smaller budget can
    // meet. The loop above goes over a ToVector copy because each activation takes a unit out of
    // the very set being walked.
    EXPECT_EQ(DungeonManager::GetMinimumCognitionPointToSpawnTroop(), INT_MAX);

    // A unit whose object is gone reads as nothing and is skipped.
    Engine::GameObject::DestroyImmediate(aldren->GetGameObject());
    // Aldren was the only living commander, so the list is now empty.
    EXPECT_EQ(Names(DungeonManager::GetForgewrightsNotDead()), std::vector<std::string>{});
    // Eight units at the start and the late troop make nine; without Aldren eight are left.
    EXPECT_EQ(DungeonManager::GetAllCindralPlayable().ToVector().size(), 8u);
}

// The units to spawn: the test entities as they are in a test start, else a new entity per
// deployed record, in order, made anew on every call.
TEST_F(MissionHolderTest, EntitiesToSpawnComeFromTheTestTeamOrTheDeployedRecords)
{
    auto aldren = Hub::EntityData::Create(content.Named<Entities::ForgewrightDataBase>("Forgewright_Aldren"));
    // Two records from one definition, to show that entities are made per record and not per
    // definition.
    auto drudgeA = Hub::EntityData::Create(content.Named<Entities::DrudgeDataBase>("Troop_Drudge"));
    auto drudgeB = Hub::EntityData::Create(content.Named<Entities::DrudgeDataBase>("Troop_Drudge"));
    ASSERT_TRUE(aldren && drudgeA && drudgeB);
    DungeonManager::SetDeploymentEntitiesData({aldren, drudgeA, drudgeB});
    const auto entries = DungeonManager::GetEntitiesToSpawn();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].second, aldren);
    EXPECT_EQ(entries[1].second, drudgeA);
    EXPECT_EQ(entries[2].second, drudgeB);
    auto* commander = dynamic_cast<Entities::Forgewright*>(entries[0].first.get());
    ASSERT_NE(commander, nullptr);
    // Identity is checked, not equality: changes made through the entity must reach the deployed
    // record.
    EXPECT_EQ(commander->data, aldren) << "the commander's entity holds its record";
    EXPECT_NE(dynamic_cast<Entities::Drudge*>(entries[1].first.get()), nullptr);
    EXPECT_NE(entries[1].first, entries[2].first) << "two records of one definition, two entities";
    EXPECT_EQ(entries[1].first->RefData(), drudgeA->baseData);
    // The first result is still held in entries, so a new entity cannot reuse the address of an
    // old one and the comparison is sound.
    EXPECT_NE(DungeonManager::GetEntitiesToSpawn()[1].first, entries[1].first) << "new entities on every call";

    const auto tested = std::make_shared<Entities::Drudge>();
    // The deployed records from above are still set, so this part also shows that a test start
    // takes precedence over them. The entity comes back as the same object and not as a copy.
    DungeonManager::SetCindralEntitiesDataForTesting({tested});
    DungeonManager::testMod = DungeonManager::TEST_MOD::DUNGEON;
    const auto testEntries = DungeonManager::GetEntitiesToSpawn();
    ASSERT_EQ(testEntries.size(), 1u);
    EXPECT_EQ(testEntries[0].first, tested);
    EXPECT_EQ(testEntries[0].second, nullptr) << "no record in a test start";

    EXPECT_EQ(DungeonManager::GetDifficulty(), 0) << "no mission";
    auto mission = std::make_shared<Hub::Mission>();
    // The override alone decides here, as the mission is otherwise as constructed: HARD reads as
    // 250, against 0 without a mission.
    mission->overrideDifficulty = Hub::Mission::DIFFICULTY::HARD;
    DungeonManager::mission = mission;
    EXPECT_EQ(DungeonManager::GetDifficulty(), 250);
}

// The clean resets the mission and keeps what outlives it: objects a deployment or a save may
// still hold keep their contents.
TEST_F(MissionHolderTest, CleanResetsTheMissionAndKeepsWhatOutlivesIt)
{
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Exploration");
    auto* rig = scene->CreateGameObject("Rig")->AddComponent<Brasswick::Rendering::Engine3D>();
    Engine::GameObject* container = scene->CreateGameObject("Map");
    // Everything set from here on differs from its state after a clean, so each check below can
    // tell a reset field from a kept one.
    DungeonManager::engine3D = rig;
    DungeonManager::mapContainer = container;
    DungeonManager::missionSeed = 8288;
    DungeonManager::mission = content.Named<Hub::Mission>("Mission_Sethnar_01");
    DungeonManager::testMod = DungeonManager::TEST_MOD::DUNGEON;
    DungeonManager::isLoadingSave = true;
    DungeonManager::dungeonEventActionVictory = std::make_shared<DungeonManager::DungeonEventDialogActionList>();
    // Held as a deployment would hold it. The clean must put a new gauge in place; setting the old
    // one to 0 would wipe the 17 that the holder still needs.
    const auto heldGauge = DungeonManager::dungeonAwakeGauge;
    heldGauge->SetAwakeValue(17);
    auto heldModifiers = std::make_shared<ModifierList>(ModifierList{Modifier("a")});
    DungeonManager::SetDungeonModifiers(heldModifiers);
    // One null entry is enough to make the list non-empty, so that emptying it can be seen.
    DungeonManager::canticles = {nullptr};
    DungeonManager::canticlesUsed = DungeonManager::CanticleList{nullptr};
    const auto* canticlesObject = &DungeonManager::canticles;

    DungeonManager::Clean();
    EXPECT_EQ(DungeonManager::mission, nullptr);
    EXPECT_EQ(DungeonManager::map, nullptr);
    EXPECT_EQ(DungeonManager::dungeonEventActionVictory, nullptr);
    EXPECT_EQ(DungeonManager::testMod, DungeonManager::TEST_MOD::NONE);
    EXPECT_FALSE(DungeonManager::isLoadingSave);
    EXPECT_NE(DungeonManager::dungeonAwakeGauge, heldGauge);
    EXPECT_EQ(DungeonManager::dungeonAwakeGauge->GetAwakeValue(), 0);
    EXPECT_EQ(heldGauge->GetAwakeValue(), 17) << "the deployment's gauge keeps its value";
    EXPECT_TRUE(DungeonManager::GetModifiers().empty());
    // The manager moves to another list object. Clearing the shared one would pass the check for
    // emptiness but also empty the list of whoever still holds it.
    EXPECT_NE(&DungeonManager::GetModifiers(), heldModifiers.get());
    EXPECT_EQ(heldModifiers->size(), 1u) << "the old list object is left as it was";
    EXPECT_TRUE(DungeonManager::canticles.empty());
    EXPECT_EQ(&DungeonManager::canticles, canticlesObject);
    // The list of used canticles must be present and empty after a clean, not absent.
    EXPECT_TRUE(DungeonManager::canticlesUsed && DungeonManager::canticlesUsed->empty());
    EXPECT_EQ(DungeonManager::engine3D.Get(), rig) << "kept";
    EXPECT_EQ(DungeonManager::mapContainer.Get(), container) << "kept";
    EXPECT_EQ(DungeonManager::missionSeed, 8288) << "kept";
    EXPECT_EQ(DungeonManager::GetDifficulty(), 0) << "no mission";

    // Kept across the clean, the rig is never handed out once its scene is gone.
    app.Scenes().UnloadSceneAsync("Exploration");
    // The unload is asynchronous, so a tick passes before the handles are read.
    app.Tick();
    EXPECT_EQ(DungeonManager::engine3D.Get(), nullptr);
    EXPECT_EQ(DungeonManager::mapContainer.Get(), nullptr);
}

// What is tested: the manager's life in a real scene.
// Actions: load the direct-start scene without the developer switch, show the manager, tick,
//   move the table, tick, unload.
// Expected: the manager hides itself and publishes its parts; "CameraWorldPos" follows the table
//   with w 0 while shown; no test start; the unload cleans the mission.
TEST_F(MissionHolderTest, TheManagerPublishesItsSceneAndFollowsTheTable)
{
    // Shader globals are shared by the whole process; a value left by another test would break the
    // check that nothing is written while hidden. They are reset again at the end for the same
    // reason.
    Engine::ShaderGlobals::Reset();
    Engine::Application app{SceneTests::ContentDir()};
    ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
    Boot::GameConfig::OVERRIDE_FIRST_LOADED_SCENE = false;
    // Set before the scene loads, so that the last checks can show the unload clearing it.
    DungeonManager::mission = content.Named<Hub::Mission>("Mission_Sethnar_01");
    ASSERT_NE(app.Scenes().LoadScene("TestDungeonDirect"), nullptr);
    app.Tick();

    Engine::GameObject* root = DungeonManager::go.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Exploration");
    EXPECT_FALSE(root->ActiveSelf()) << "hidden until the exploration is shown";
    ASSERT_NE(DungeonManager::dungeon.Get(), nullptr);
    EXPECT_EQ(DungeonManager::dungeon->GetGameObject(), root);
    ASSERT_NE(DungeonManager::engine3D.Get(), nullptr);
    EXPECT_EQ(DungeonManager::engine3D->GetGameObject()->Name(), "Rig");
    ASSERT_NE(DungeonManager::mapContainer.Get(), nullptr);
    EXPECT_EQ(DungeonManager::mapContainer->Name(), "Map");
    EXPECT_EQ(DungeonManager::testMod, DungeonManager::TEST_MOD::NONE) << "no developer switch, no test start";
    EXPECT_EQ(Engine::ShaderGlobals::All().count("CameraWorldPos"), 0u) << "nothing written while hidden";

    root->SetActive(true);
    app.Tick();
    EXPECT_EQ(Engine::ShaderGlobals::GetGlobalVector("CameraWorldPos"), glm::vec4(3.0f, 1.5f, -4.0f, 0.0f));
    // Moved while already shown: the value has to follow on the next tick, so writing it once on
    // activation would not be enough.
    root->FindChild("Table")->GetTransform().SetPosition({-2.0f, 0.0f, 6.0f});
    app.Tick();
    EXPECT_EQ(Engine::ShaderGlobals::GetGlobalVector("CameraWorldPos"), glm::vec4(-2.0f, 0.0f, 6.0f, 0.0f));

    // Without its table it writes nothing more and warns once.
    Engine::GameObject::DestroyImmediate(root->FindChild("Table"));
    app.Tick();
    // The second tick without a table shows that the warning does not repeat each frame; the
    // vector keeps the last position written.
    app.Tick();
    EXPECT_EQ(Engine::ShaderGlobals::GetGlobalVector("CameraWorldPos"), glm::vec4(-2.0f, 0.0f, 6.0f, 0.0f));
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"no table"}), 1);

    app.Scenes().UnloadSceneAsync("TestDungeonDirect");
    app.Tick();
    EXPECT_EQ(DungeonManager::mission, nullptr) << "the manager's destruction cleans the mission";
    EXPECT_EQ(DungeonManager::go.Get(), nullptr);
    // A clean alone keeps the rig, as the test above shows; here it reads as null because its
    // object went with the scene.
    EXPECT_EQ(DungeonManager::engine3D.Get(), nullptr);
    Engine::ShaderGlobals::Reset();
}

// The developer start opens only with the developer switch: a missing configuration registry
// alone logs an error and starts nothing, and a scene without its test settings sets nothing.
TEST_F(MissionHolderTest, OnlyTheDeveloperSwitchOpensATestStart)
{
    Engine::Application app{SceneTests::ContentDir()};
    ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
    // The developer switch is off here, so loading the scene may log the missing registry but must
    // not start a test.
    ASSERT_NE(app.Scenes().LoadScene("TestDungeonDirect"), nullptr);
    EXPECT_EQ(DungeonManager::testMod, DungeonManager::TEST_MOD::NONE);
    EXPECT_EQ(DungeonManager::cindralEntitiesDataForTesting.size(), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"configuration registry"}), 1);

    // With the switch on, the start gets as far as looking for the test settings, which the empty
    // scene lacks. The fixture's destructor turns the switch off again.
    Boot::GameConfig::OVERRIDE_FIRST_LOADED_SCENE = true;
    DungeonManager::InitTesting(app.Scenes().CreateScene("Bare"));
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"Bare", "DungeonTest"}), 1);
    EXPECT_EQ(DungeonManager::testMod, DungeonManager::TEST_MOD::NONE) << "nothing is set without the test settings";
    EXPECT_EQ(DungeonManager::mission, nullptr);
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
