#include "support/LaneReader.h"
#include "support/LogCapture.h"
#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "entities/AreaTriggerAll.h"
#include "entities/AreaTriggerAllData.h"
#include "entities/EntityDataBase.h"
#include "entities/EntityLife.h"
#include "entities/Node.h"
#include "entities/NodeControllable.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeRaggantSpawn.h"
#include "entities/NodeRaggantSpawnData.h"
#include "entities/NodeSarcophagus.h"
#include "entities/NodeSarcophagusData.h"
#include "entities/RaggantSpawn.h"
#include "entities/RaggantSpawnDataBase.h"
#include "entities/Sarcophagus.h"
#include "entities/SpawnerData.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "helpers/NodeName.h"
#include "entities/SarcophagusDataBase.h"
#include "hub/Mission.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"
#include "saves/UniqueId.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/interactive/TaskINodeInteractiveExecuteCustoms.h"
#include "tasks/interactive/TaskINodeInteractiveRaggantSpawnExecute.h"
#include "tasks/interactive/TaskINodeInteractiveSarcophagusExecute.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepINodeLookAt.h"
#include "blackbox/TimelineConfig.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace SkillTaskBaseTests {
namespace {

using Cindral::Config::Search;
using Entities::NodeRaggantSpawn;
using Entities::NodeSarcophagus;
using Strings = std::vector<std::string>;

// The battle room of the skill tests with the mission's spawn configuration and a turn order.
// The room of placed things (TestPlacementZones) can be laid over it: a crypt zone listing two
// sarcophagi on cells (4, 7) and (8, 7), which release onto (4, 8) and (8, 8), and a burrow zone
// listing five Raggant spawn points on cells (10, 0) to (18, 0), two apart, rising onto row 1.
class SpawnerTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        Battle::BattleManager::gridManager = manager;
        DungeonManager::mission = std::make_shared<Cindral::Hub::Mission>();
        DungeonManager::mission->randomSpawnConfig = content.Named<Exploration::RandomSpawnConfig>("SpawnConfig_Default");
        ASSERT_NE(DungeonManager::mission->randomSpawnConfig, nullptr);
        turns = scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
        Battle::BattleManager::turnManager = turns;
    }
    void TearDown() override
    {
        Battle::BattleManager::turnManager = nullptr;
        DungeonManager::mission = nullptr;
        Interactive::Tasks::TaskINodeInteractiveRaggantSpawnExecute::nbSpawnIndex = 0;
        spawners.clear();
        SkillTaskBaseFixture::TearDown();
    }

    // A spawner of the content entity placed on the cell, set up, prepared and initialised, awake.
    template <class Kind, class Definition>
    auto* Place(const char* definition, const std::string& name, int x, int z)
    {
        auto entity = std::make_shared<Kind>();
        entity->RefData(content.Named<Definition>(definition));
        EXPECT_NE(entity->RefData(), nullptr) << definition;
        auto routine = static_cast<Entities::IEntity&>(*entity).Spawn();
        while (routine.MoveNext()) app->Tick();
        spawners.push_back(entity);
        auto* node = entity->GetNodeComponent();
        EXPECT_NE(node, nullptr);
        if (!node) return node;
        node->GetGameObject()->SetName(name);
        node->GetGameObject()->GetTransform().SetPosition(grid->GetNode(x, z)->Position());
        Exploration::Tasks::TaskObjectInitialize::Initialize(*node->GetGameObject());
        node->SetPosition(grid->GetNode(x, z)->Position());
        node->player = vexil;
        node->SetAwake(true);
        node->GetGameObject()->SetActive(true);
        app->Tick();
        return node;
    }
    NodeSarcophagus* Sarcophagus(const std::string& name, int x, int z)
    {
        return Place<Entities::Sarcophagus, Entities::SarcophagusDataBase>("Sarcophagus_Default", name, x, z);
    }
    NodeRaggantSpawn* SpawnPoint(const std::string& name, int x, int z)
    {
        return Place<Entities::RaggantSpawn, Entities::RaggantSpawnDataBase>("RaggantSpawn_Default", name, x, z);
    }

    // Lays the room of placed things over the battle room and sets it up as a room is set up: its
    // placements hand the sarcophagi and spawn points their entities, then every spawner is
    // prepared and initialised, placed on its cell, of the enemy side and awake.
    void LoadRoom()
    {
        std::string error;
        Brasswick::Engine::Scene* placed =
            app->Scenes().LoadScene("TestPlacementZones", Brasswick::Engine::LoadSceneMode::Additive, &error);
        ASSERT_NE(placed, nullptr) << error;
        for (Brasswick::Engine::GameObject* root : placed->GetRootGameObjects()) {
            if (root->Name() == "Room") room = root;
        }
        ASSERT_NE(room, nullptr);
        Exploration::Tasks::TaskObjectInitialize::Initialize(*room);
        const auto coffins = room->GetComponentsInChildren<NodeSarcophagus>();
        const auto points = room->GetComponentsInChildren<NodeRaggantSpawn>();
        ASSERT_EQ(coffins.size() + points.size(), 7u) << "two sarcophagi and five spawn points";
        auto ready = [this](auto* spawner) {
            spawner->SetPosition(spawner->GetTransform()->Position());
            spawner->player = vexil;
            spawner->SetAwake(true);
        };
        for (auto* coffin : coffins) ready(coffin);
        for (auto* point : points) ready(point);
        app->Tick();
    }
    // The room's object at the path below the room, as its kind.
    template <class Kind>
    Kind* InRoom(const char* path) const
    {
        Brasswick::Engine::GameObject* object = room ? room->FindChild(path) : nullptr;
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<Kind>() : nullptr;
    }
    // The objects a placed trigger-all zone lists, in its authored order.
    std::vector<Entities::INodeInteractive*> Listed(const char* zonePath) const
    {
        std::vector<Entities::INodeInteractive*> objects;
        const auto* zone = InRoom<Entities::AreaTriggerAll>(zonePath);
        if (!zone) return objects;
        for (const auto& handle : zone->GetAreaTriggerAllData().nodeInteractivesToTrigger) objects.push_back(handle.Get());
        return objects;
    }

    // Runs a trigger-all over the objects as the interactive tasks do, the lanes recorded.
    bool TriggerAll(const std::vector<Entities::INodeInteractive*>& objects, LaneReader& lanes)
    {
        return lanes.Run(*app, std::make_shared<Interactive::Tasks::TaskINodeInteractiveExecuteCustoms>(objects), 1200);
    }
    // The classes of the steps on the lane of the index-th object of a trigger-all, from the first
    // of class `from` on (the spawn's own refresh steps before it are left out).
    static Strings KindsFrom(const LaneReader& lanes, int index, const std::string& from)
    {
        Strings kinds;
        for (const auto& entry : lanes.Lane(Blackbox::Timelines::TimelineConfig::GetInteractiveLayer(index))) {
            if (kinds.empty() && entry.kind != from) continue;
            kinds.push_back(entry.kind);
        }
        return kinds;
    }
    static int Count(const Strings& kinds, const std::string& kind)
    {
        return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
    }
    int Units() { return static_cast<int>(turns->GetTurnEntities().size()); }

    Battle::TurnManager* turns = nullptr;
    std::vector<std::shared_ptr<Entities::IEntity>> spawners;
    Brasswick::Engine::GameObject* room = nullptr;
};

// What is tested: what both kinds share as interactive objects.
// Actions: a sarcophagus and a spawn point of the placed room with execution limits -1, 0 and 2,
// counted, disabled, destroyed.
// Expected: active while awake, enabled and under the limit; the fixed answers; registered in the
// three containers and gone from them once destroyed, the zone listing it left with an empty entry.
TEST_F(SpawnerTest, BothKindsShareTheInteractiveAnswers)
{
    LoadRoom();
    auto* sarcophagus = InRoom<NodeSarcophagus>("Crypt/CoffinA/Sarcophagus");
    auto* point = InRoom<NodeRaggantSpawn>("Burrows/Point0/RaggantSpawn");
    ASSERT_TRUE(sarcophagus && point);
    for (Entities::INodeInteractive* object : {static_cast<Entities::INodeInteractive*>(sarcophagus),
                                               static_cast<Entities::INodeInteractive*>(point)}) {
        SCOPED_TRACE(Cindral::Config::NodeName::Of(object));
        auto* awakable = dynamic_cast<Entities::INodeAwakable*>(object);
        auto* saveable = dynamic_cast<Entities::INodeSaveable*>(object);
        EXPECT_TRUE(Search::INodeInteractives.Contains(object));
        EXPECT_TRUE(Search::INodeAwakables.Contains(awakable));
        EXPECT_TRUE(Search::INodeSaveables.Contains(saveable));
        EXPECT_FALSE(object->CanDisable());
        EXPECT_TRUE(object->CenterOnNodeWhenExecuted());
        EXPECT_TRUE(object->CanBeTriggeredSimultaneously());
        EXPECT_TRUE(object->NeedEnableOnFirstExecution());
        EXPECT_FALSE(object->GetCameraRotation().has_value());
        EXPECT_EQ(object->GetTaskEnable(), nullptr);
        EXPECT_EQ(object->GetTaskDisable(), nullptr);
        EXPECT_EQ(object->GetTaskLaunchPostAScan(), nullptr);
        EXPECT_EQ(awakable->GetTaskActivate(), nullptr);
        EXPECT_NE(object->GetTaskExecute(), nullptr);
        EXPECT_NE(object->GetTaskInitialize(), nullptr);
        EXPECT_TRUE(object->CanExecute()) << "a predicate";
        EXPECT_TRUE(object->CanExecute()(object)) << "the spawn cell is free";

        struct Row {
            int max;
            int executions;
            bool active;
        };
        for (const Row& row : {Row{-1, 5, true}, Row{0, 0, false}, Row{2, 1, true}, Row{2, 2, false}}) {
            SCOPED_TRACE(row.max);
            auto* settings = dynamic_cast<Entities::SpawnerData*>(dynamic_cast<NodeSarcophagus*>(object)
                                                                       ? static_cast<Entities::SpawnerData*>(sarcophagus->GetNodeSarcophagusData().get())
                                                                       : static_cast<Entities::SpawnerData*>(point->GetNodeRaggantSpawnData().get()));
            ASSERT_NE(settings, nullptr);
            settings->maxExecution = row.max;
            settings->currentExecution = 0;
            for (int i = 0; i < row.executions; ++i) object->IncreaseCurrentExecution();
            EXPECT_EQ(object->IsActive(), row.active);
        }
        object->SetDisable(true);
        EXPECT_FALSE(object->IsActive());
        object->SetDisable(false);
        awakable->SetAwake(false);
        EXPECT_FALSE(object->IsActive());
    }
    EXPECT_NE(sarcophagus->CanExecute().target<bool (*)(Entities::INodeInteractive*)>(), nullptr) << "one shared predicate";

    Entities::INodeInteractive* gone = sarcophagus;
    Entities::INodeAwakable* goneAwakable = sarcophagus;
    Entities::INodeSaveable* goneSaveable = sarcophagus;
    Brasswick::Engine::GameObject::Destroy(sarcophagus->GetGameObject());
    for (int frame = 0; frame < 2; ++frame) app->Tick();
    EXPECT_FALSE(Search::INodeInteractives.Holds(gone));
    EXPECT_FALSE(Search::INodeAwakables.Holds(goneAwakable));
    EXPECT_FALSE(Search::INodeSaveables.Holds(goneSaveable));
    EXPECT_TRUE(Search::INodeInteractives.Contains(point)) << "the other object stays";
    const auto listed = Listed("Crypt/Zone");
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed.front(), nullptr) << "the crypt zone's handle to it reads empty";
    EXPECT_NE(listed.back(), nullptr);
}

// What is tested: the records' saved fields, written as a save writes them.
// Actions: set every field of both kinds' records (the sarcophagus's with a warrior to release),
// write each through the save serializer, read it back and inject it; then offer each object a
// record of the other kind and one whose alarm level is 9.
// Expected: the shared fields, and the sarcophagus's override as its unit class and a reference
// to its definition; every field back from the save, the override a unit of the
// same class and definition; the foreign record and the level 9 refused with errors naming the
// object and the field, the held values kept.
TEST_F(SpawnerTest, TheRecordsRoundTripTheirFields)
{
    NodeSarcophagus* sarcophagus = Sarcophagus("Sarcophagus", 4, 6);
    NodeRaggantSpawn* point = SpawnPoint("Point", 8, 4);
    ASSERT_TRUE(sarcophagus && point);
    const Strings shared{"isAwake", "interactiveIsDisable", "autoExecuteWhenEnterRoom", "hasAutoExecuteWhenEnterRoom",
                         "isAutoExecuteWhenAwakeGaugeIncreased", "hasAutoExecuteWhenAwakeGaugeIncreased",
                         "currentNbFullTurnUntilAwake", "autoExecuteEveryXTurn", "autoExecuteAtFullTurns", "maxExecution",
                         "currentExecution", "awakeLevel"};
    auto override = std::make_shared<Entities::VexilWarrior>();
    override->RefData(content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"));
    ASSERT_NE(override->RefData(), nullptr);
    sarcophagus->GetNodeSarcophagusData()->overrideSpawn = override;

    struct Row {
        const char* kind;
        Entities::INodeSaveable* object;
        Entities::SpawnerData* live;
        Strings fields;
    };
    Strings withOverride = shared;
    withOverride.push_back("overrideSpawn");
    const std::vector<Row> rows{
        {"sarcophagus", sarcophagus, sarcophagus->GetNodeSarcophagusData().get(), withOverride},
        {"spawn point", point, point->GetNodeRaggantSpawnData().get(), shared},
    };
    const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        Entities::SpawnerData& live = *row.live;
        live.isAwake = true;
        live.interactiveIsDisable = true;
        live.autoExecuteWhenEnterRoom = true;
        live.hasAutoExecuteWhenEnterRoom = true;
        live.isAutoExecuteWhenAwakeGaugeIncreased = true;
        live.hasAutoExecuteWhenAwakeGaugeIncreased = true;
        live.currentNbFullTurnUntilAwake = 3;
        live.autoExecuteEveryXTurn = 2;
        live.autoExecuteAtFullTurns = {1, 4};
        live.maxExecution = 5;
        live.currentExecution = 1;
        live.awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_6;

        std::shared_ptr<Cindral::Saves::ISavedInjectable> record = row.object->GetData().at(0);
        Brasswick::Engine::SerializedData written;
        const auto wrote = serializer.Serialize(record, written);
        ASSERT_TRUE(wrote.ok) << wrote.error;
        const auto json = nlohmann::json::parse(written.json);
        Strings names;
        for (const auto& [key, value] : json.items()) {
            if (key.front() != '$') names.push_back(key);
        }
        Strings expected = row.fields;
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected) << written.json;
        if (row.fields.back() == "overrideSpawn") {
            EXPECT_EQ(json["overrideSpawn"]["type"], "VexilWarrior");
            ASSERT_EQ(written.references.size(), 1u) << "the definition goes to the references, by GUID";
            EXPECT_EQ(written.references.front(), override->RefData());
        }

        std::shared_ptr<Cindral::Saves::ISavedInjectable> read;
        const auto back = serializer.Deserialize(written.json, written.references, read);
        ASSERT_TRUE(back.ok) << back.error;
        row.object->Inject(0, read);
        ASSERT_EQ(row.object->GetData().at(0), read) << "the saved record replaces the live one";
        auto* saved = dynamic_cast<Entities::SpawnerData*>(read.get());
        ASSERT_NE(saved, nullptr);
        EXPECT_TRUE(saved->isAwake && saved->interactiveIsDisable && saved->autoExecuteWhenEnterRoom &&
                    saved->hasAutoExecuteWhenEnterRoom && saved->isAutoExecuteWhenAwakeGaugeIncreased &&
                    saved->hasAutoExecuteWhenAwakeGaugeIncreased);
        EXPECT_EQ(saved->currentNbFullTurnUntilAwake, 3);
        EXPECT_EQ(saved->autoExecuteEveryXTurn, 2);
        EXPECT_EQ(saved->autoExecuteAtFullTurns, (std::vector<int>{1, 4}));
        EXPECT_EQ(saved->maxExecution, 5);
        EXPECT_EQ(saved->currentExecution, 1);
        EXPECT_EQ(saved->awakeLevel, Exploration::AWAKE_LEVEL::LEVEL_6);
    }

    // The override went as a reference to the warrior's definition and came back as a new warrior.
    const auto& savedOverride = sarcophagus->GetNodeSarcophagusData()->overrideSpawn;
    ASSERT_NE(savedOverride, nullptr);
    EXPECT_NE(savedOverride, override);
    EXPECT_NE(std::dynamic_pointer_cast<Entities::VexilWarrior>(savedOverride), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<Entities::IEntity>(savedOverride)->RefData(), override->RefData());
    EXPECT_EQ(sarcophagus->GetNodeSarcophagusData()->entity, static_cast<Entities::IEntity*>(spawners.front().get()))
        << "the object's entity taken from the live record";
    // Without an override none is written and none comes back.
    sarcophagus->GetNodeSarcophagusData()->overrideSpawn = nullptr;
    std::shared_ptr<Cindral::Saves::ISavedInjectable> bare = sarcophagus->GetData().at(0);
    std::shared_ptr<Cindral::Saves::ISavedInjectable> bareCopy;
    ASSERT_TRUE(serializer.Copy(bare, bareCopy).ok);
    EXPECT_EQ(std::dynamic_pointer_cast<Entities::NodeSarcophagusData>(bareCopy)->overrideSpawn, nullptr);

    LogCapture errors;
    const auto held = sarcophagus->GetData().at(0);
    sarcophagus->Inject(0, std::make_shared<Entities::NodeRaggantSpawnData>());
    EXPECT_EQ(sarcophagus->GetData().at(0), held);
    EXPECT_EQ(errors.Count(Brasswick::Engine::LogType::Error, {"Sarcophagus 'Sarcophagus'", "NodeRaggantSpawnData"}), 1);
    auto strange = std::make_shared<Entities::NodeRaggantSpawnData>();
    strange->awakeLevel = static_cast<Exploration::AWAKE_LEVEL>(9);
    strange->maxExecution = 7;
    point->Inject(0, strange);
    EXPECT_EQ(point->GetData().at(0), strange) << "the rest of the record is taken";
    EXPECT_EQ(point->GetAwakeLevel(), Exploration::AWAKE_LEVEL::LEVEL_6);
    EXPECT_EQ(point->GetMaxExecution(), 7);
    EXPECT_EQ(errors.Count(Brasswick::Engine::LogType::Error, {"Raggant spawn point 'Point'", "'awakeLevel'"}), 1);
}

// What is tested: a sarcophagus's release, step by step, on its lane.
// Actions: a trigger-all over the placed room's first sarcophagus (the mission's choice); again
// with its spawn cell taken.
// Expected: the designed sequence on the object's lane, the unit on the spawn cell in the turn order;
// the occupied cell skips it and keeps its count; freed, it executes again.
TEST_F(SpawnerTest, ASarcophagusReleasesItsUnitOntoItsSpawnCell)
{
    LoadRoom();
    auto* sarcophagus = InRoom<NodeSarcophagus>("Crypt/CoffinA/Sarcophagus");
    ASSERT_NE(sarcophagus, nullptr);
    EXPECT_EQ(sarcophagus->GetMaxExecution(), -1) << "the placed coffin releases on every trigger";
    EXPECT_EQ(sarcophagus->GetPosition(), grid->GetNode(4, 7)->Position());
    Grids::GridNode* cell = Interactive::Tasks::TaskINodeInteractiveSarcophagusExecute::GetSpawnGridNode(sarcophagus);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell, grid->GetNode(4, 8)) << "one cell ahead of the coffin";
    const int before = Units();

    LaneReader lanes;
    ASSERT_TRUE(TriggerAll({sarcophagus}, lanes));
    EXPECT_EQ(KindsFrom(lanes, 0, "StepAnimatorSetSpeed"),
              (Strings{"StepAnimatorSetSpeed", "StepINodeLookAt", "StepGameObjectShow", "StepNodeSarcuophagusOpen",
                       "StepAnimatorSetSpeed", "StepHUDINodeTextInfoShow", "StepHUDINodeDestroyableHealthShow",
                       "StepINodeAnimateState", "StepINodeMove", "StepINodeAnimateState",
                       "StepHUDINodeDestroyableHealthSetStateNormal", "StepHUDINodeDestroyableHealthSet", "StepWait",
                       "StepHUDINodeTextInfoHide", "StepHUDINodeDestroyableHealthHide", "StepUITurnEntitiesRefresh"}));
    const auto turn = lanes.Of<Timelines::StepINodeLookAt>();
    ASSERT_EQ(turn.size(), 1u);
    EXPECT_NE(turn.front().Text().find(" 360 InSine"), std::string::npos) << turn.front().Text();
    const auto name = lanes.Of<Timelines::StepHUDINodeTextInfoShow>();
    ASSERT_EQ(name.size(), 1u);
    EXPECT_NE(name.front().Text().find(" -1 | 1: "), std::string::npos) << name.front().Text();
    EXPECT_EQ(sarcophagus->GetCurrentExecution(), 1);
    EXPECT_EQ(Units(), before + 1);
    Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
    EXPECT_FALSE(cell->Walkable()) << "the unit stands on the spawn cell";

    LaneReader again;
    ASSERT_TRUE(TriggerAll({sarcophagus}, again));
    EXPECT_EQ(sarcophagus->GetCurrentExecution(), 1) << "skipped: the cell is taken";
    EXPECT_EQ(Units(), before + 1);

    // The cell freed (the first unit gone from it), the next trigger-all releases again.
    cell->SetWalkable(true, true);
    Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
    LaneReader freed;
    ASSERT_TRUE(TriggerAll({sarcophagus}, freed));
    EXPECT_EQ(sarcophagus->GetCurrentExecution(), 2);
    EXPECT_EQ(Units(), before + 2);
}

// What is tested: the sarcophagus's override and the release without a mission or a turn order.
// Actions: execute with an override (the configuration empty), hurt the unit released, free the
// spawn cell and execute again; execute without a mission; execute without a turn manager.
// Expected: two distinct units of the override's kind, the first keeping its health and GUID; the
// override itself never spawned; without a mission or a turn manager nothing released, one
// warning each.
TEST_F(SpawnerTest, AnOverrideIsCopiedOnEveryRelease)
{
    NodeSarcophagus* sarcophagus = Sarcophagus("Sarcophagus", 4, 6);
    ASSERT_NE(sarcophagus, nullptr);
    auto override = std::make_shared<Entities::VexilWarrior>();
    override->RefData(content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"));
    sarcophagus->GetNodeSarcophagusData()->overrideSpawn = override;
    sarcophagus->GetNodeSarcophagusData()->maxExecution = -1;
    DungeonManager::mission->randomSpawnConfig = std::make_shared<Exploration::RandomSpawnConfig>();
    const int before = Units();

    // The unit the last release put into the turn order.
    auto released = [this]() -> Entities::NodeControllable* {
        const auto& entries = turns->GetTurnEntities();
        const auto* entry = entries.empty() ? nullptr : dynamic_cast<Battle::TurnEntityControllable*>(entries.back().get());
        return entry ? dynamic_cast<Entities::NodeControllable*>(entry->NodeControllable()) : nullptr;
    };
    using LIFE = Entities::EntityLife::TYPE;

    LaneReader lanes;
    ASSERT_TRUE(TriggerAll({sarcophagus}, lanes));
    EXPECT_EQ(Units(), before + 1);
    EXPECT_EQ(override->GetNode(), nullptr) << "the override itself is never spawned";
    Entities::NodeControllable* first = released();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<Entities::NodeVexilWarrior*>(first), nullptr) << "a unit of the override's kind";
    ASSERT_NE(first->Get()->UniqueId(), nullptr);
    const auto guid = first->Get()->UniqueId()->GetGuid();
    const int health = first->GetLife()->Get(LIFE::HEALTH) - 1;
    first->GetLife()->Set(LIFE::HEALTH, health);

    Grids::GridNode* cell = sarcophagus->GetSpawnGridNode();
    ASSERT_NE(cell, nullptr);
    ContentUnits::Place(*first, grid->GetNode(1, 6));
    cell->SetWalkable(true, true);
    Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
    LaneReader again;
    ASSERT_TRUE(TriggerAll({sarcophagus}, again));
    EXPECT_EQ(Units(), before + 2);
    Entities::NodeControllable* second = released();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "a fresh unit";
    EXPECT_EQ(first->GetLife()->Get(LIFE::HEALTH), health) << "the first unit is not reset";
    EXPECT_EQ(first->Get()->UniqueId()->GetGuid(), guid);
    EXPECT_NE(second->Get()->UniqueId()->GetGuid(), guid);

    DungeonManager::mission = nullptr;
    sarcophagus->GetNodeSarcophagusData()->overrideSpawn = nullptr;
    ContentUnits::Place(*drudge, grid->GetNode(2, 2));
    auto* spawn = Interactive::Tasks::TaskINodeInteractiveSarcophagusExecute::GetSpawnGridNode(sarcophagus);
    ASSERT_NE(spawn, nullptr);
    LogCapture warnings;
    auto task = std::make_shared<Interactive::Tasks::TaskINodeInteractiveSarcophagusExecute>();
    task->SetINodeInteractive(sarcophagus);
    ASSERT_TRUE(Run(task));
    EXPECT_EQ(Units(), before + 2);
    EXPECT_EQ(warnings.Count(Brasswick::Engine::LogType::Warning, {"no mission spawn configuration"}), 1);

    // Without a turn order, a unit that would never act is not released.
    DungeonManager::mission = std::make_shared<Cindral::Hub::Mission>();
    DungeonManager::mission->randomSpawnConfig = content.Named<Exploration::RandomSpawnConfig>("SpawnConfig_Default");
    Battle::BattleManager::turnManager = nullptr;
    const auto warriors = Brasswick::Engine::GameObject::FindObjectsOfType<Entities::NodeControllable>().size();
    auto orphan = std::make_shared<Interactive::Tasks::TaskINodeInteractiveSarcophagusExecute>();
    orphan->SetINodeInteractive(sarcophagus);
    ASSERT_TRUE(Run(orphan));
    EXPECT_EQ(Brasswick::Engine::GameObject::FindObjectsOfType<Entities::NodeControllable>().size(), warriors);
    EXPECT_EQ(warnings.Count(Brasswick::Engine::LogType::Warning, {"no turn manager"}), 1);
    Battle::BattleManager::turnManager = turns;
}

// What is tested: a Raggant spawn point's release and its spawn sounds.
// Actions: a trigger-all over the five spawn points the placed room's burrow zone lists, then a
// second trigger-all over one more.
// Expected: five Raggants on their spawn cells in the turn order; sound pairs 1 to 4 in execution
// order and none for the fifth; the second trigger-all plays pair 1 again.
TEST_F(SpawnerTest, FiveSpawnPointsPlayTheFirstFourSoundPairs)
{
    LoadRoom();
    const std::vector<Entities::INodeInteractive*> points = Listed("Burrows/Zone");
    ASSERT_EQ(points.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        auto* point = dynamic_cast<NodeRaggantSpawn*>(points[i]);
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->GetGameObject()->GetTransform().Parent()->GetGameObject()->Name(), "Point" + std::to_string(i));
        EXPECT_EQ(point->GetSpawnGridNode(), grid->GetNode(10 + 2 * i, 1));
    }
    const int before = Units();
    LaneReader lanes;
    ASSERT_TRUE(TriggerAll(points, lanes));
    EXPECT_EQ(Units(), before + 5);
    const Strings climb{"StepINodeLookAt", "StepGameObjectShow", "StepINodeAnimateState", "StepFmodEventInstanceStart",
                        "StepFmodEventInstanceStart", "StepINodeMove", "StepHUDINodeTextInfoShow",
                        "StepHUDINodeDestroyableHealthShow", "StepINodeAnimateState", "StepINodeTeleport",
                        "StepHUDINodeDestroyableHealthSetStateNormal", "StepHUDINodeDestroyableHealthSet",
                        "StepHUDINodeTextInfoHide", "StepWait", "StepHUDINodeDestroyableHealthHide", "StepUITurnEntitiesRefresh"};
    EXPECT_EQ(KindsFrom(lanes, 0, "StepINodeLookAt"), climb);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Count(KindsFrom(lanes, i, "StepINodeLookAt"), "StepFmodEventInstanceStart"), i < 4 ? 2 : 0);
    }
    const auto look = lanes.Of<Timelines::StepINodeLookAt>();
    ASSERT_FALSE(look.empty());
    EXPECT_NE(look.front().Text().find(" 0 "), std::string::npos) << "turned at once: " << look.front().Text();
    EXPECT_EQ(Interactive::Tasks::TaskINodeInteractiveRaggantSpawnExecute::nbSpawnIndex, 4);

    NodeRaggantSpawn* sixth = SpawnPoint("Point5", 1, 6);
    ASSERT_NE(sixth, nullptr);
    sixth->GetNodeRaggantSpawnData()->maxExecution = -1;
    LaneReader again;
    ASSERT_TRUE(TriggerAll({sixth}, again));
    EXPECT_EQ(Count(KindsFrom(again, 0, "StepINodeLookAt"), "StepFmodEventInstanceStart"), 2);
    EXPECT_EQ(Interactive::Tasks::TaskINodeInteractiveRaggantSpawnExecute::nbSpawnIndex, 1);
}

// What is tested: a spawn point whose configuration gives no unit, or a unit of another kind.
// Actions: a trigger-all over one of the placed room's spawn points with an empty spawn
// configuration; again with spawn-point deployments that give an enemy warrior.
// Expected: the first raises the count and releases and queues nothing; the second releases the
// warrior onto its cell without a spawn sound, the sound counter left at 0.
TEST_F(SpawnerTest, ASpawnPointWithoutARaggantCountsOrReleasesSilently)
{
    LoadRoom();
    auto* point = InRoom<NodeRaggantSpawn>("Burrows/Point2/RaggantSpawn");
    ASSERT_NE(point, nullptr);
    DungeonManager::mission->randomSpawnConfig = std::make_shared<Exploration::RandomSpawnConfig>();
    const int before = Units();
    LaneReader nothing;
    ASSERT_TRUE(TriggerAll({point}, nothing));
    EXPECT_EQ(point->GetCurrentExecution(), 1) << "the execution counts";
    EXPECT_EQ(Units(), before);
    EXPECT_TRUE(KindsFrom(nothing, 0, "StepINodeLookAt").empty()) << "nothing released, nothing queued";

    auto warrior = std::make_shared<Entities::VexilWarrior>();
    warrior->RefData(content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"));
    Exploration::RandomSpawnDeploymentInteractive deployment;
    deployment.entities = {warrior};
    DungeonManager::mission->randomSpawnConfig->raggantSpawnDeployments = {deployment};
    LaneReader other;
    ASSERT_TRUE(TriggerAll({point}, other));
    EXPECT_EQ(Units(), before + 1);
    const Strings kinds = KindsFrom(other, 0, "StepINodeLookAt");
    EXPECT_FALSE(kinds.empty()) << "the warrior climbs out";
    EXPECT_EQ(Count(kinds, "StepFmodEventInstanceStart"), 0) << "only a Raggant has spawn sounds";
    EXPECT_EQ(Interactive::Tasks::TaskINodeInteractiveRaggantSpawnExecute::nbSpawnIndex, 0);
}

// What is tested: a spawner that cannot say where its unit goes.
// Actions: prepare a sarcophagus and a spawn point placed without their anchors; one whose anchor
// lies off the grid.
// Expected: an error naming each object; none can execute.
TEST_F(SpawnerTest, ASpawnerWithoutItsAnchorNeverExecutes)
{
    LogCapture errors;
    auto* bare = scene->CreateGameObject("Bare coffin")->AddComponent<NodeSarcophagus>();
    auto* barePoint = scene->CreateGameObject("Bare point")->AddComponent<NodeRaggantSpawn>();
    bare->Prepare();
    barePoint->Prepare();
    EXPECT_EQ(errors.Count(Brasswick::Engine::LogType::Error, {"Sarcophagus 'Bare coffin'", "spawnPosition"}), 1);
    EXPECT_EQ(errors.Count(Brasswick::Engine::LogType::Error, {"Raggant spawn point 'Bare point'", "spawn"}), 1);
    EXPECT_FALSE(bare->CanExecute()(bare));
    EXPECT_FALSE(barePoint->CanExecute()(barePoint));

    NodeSarcophagus* far = Sarcophagus("Far", 4, 6);
    ASSERT_NE(far, nullptr);
    far->GetAnchor()->SetPosition(glm::vec3(-500.0f, 0.0f, -500.0f));
    EXPECT_EQ(far->GetSpawnGridNode(), nullptr);
    EXPECT_FALSE(far->CanExecute()(far));
    EXPECT_EQ(errors.Count(Brasswick::Engine::LogType::Error, {"Sarcophagus 'Far'", "off the grid"}), 1);
}

} // namespace
} // namespace SkillTaskBaseTests
