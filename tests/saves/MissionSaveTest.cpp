/*
 * Runs the save of a live mission, in exploration and in battle, and checks both the records it
 * fills in memory and the files it leaves in the slot folders. The fixture supplies the mission,
 * and the tests bend it through the shared state of DungeonManager, SaveManager and the campaign
 * before they call TaskSaveGame. Afterwards they compare the campaign's records with the live
 * objects, mostly by pointer, and look at the slots. A probe component placed in the battle scene
 * lets a test look around in the middle of a save. Time, file errors and log entries come from the
 * fixture's now, files and log, so intervals and failures can be staged exactly.
 */
#include "MissionFixture.h"

#include "blackbox/ITaskSaveData.h"
#include "entities/INodeSaveable.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeForgewrightData.h"
#include "entities/NodeThrone.h"
#include "entities/NodeThroneData.h"
#include "framework/Log/Console.h"
#include "helpers/SearchNodeThroneConstraints.h"
#include "hub/MissionConfig.h"
#include "platform/util/TimeSpan.h"
#include "saves/SaveDataBattleNode.h"
#include "saves/SaveDataDungeonMap.h"
#include "saves/SaveDataDungeonTeam.h"
#include "saves/SavedEntity.h"
#include "saves/SavedNode.h"
#include "saves/SavedNodeDungeonEvent.h"
#include "saves/TaskSaveGame.h"
#include "tasks/exploration/NodeDungeonEventData.h"
#include "tasks/exploration/RoomTileData.h"
#include "tasks/mission/BlackboxManagerDebug.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

namespace SaveTests {
namespace {

using Brasswick::Engine::LogType;
using Brasswick::Engine::TimeSpan;
using Cindral::Saves::SavedNode;
using Cindral::Saves::TaskSaveGame;

// A saved object that is not a grid entity, whose save task runs a callback: the hook of the
// entity contract, and a probe of what the save has done when it reaches the battle scene.
class SaveProbe : public Brasswick::Engine::Component, public Cindral::Dungeon::Entities::INodeSaveable {
public:
    // Holds its probe by reference, so the component must outlive the task. Every task made for a
    // probe adds to the same counter, because the count is kept in the owner.
    class Task : public Cindral::Dungeon::Blackbox::Tasks::ITaskSaveData {
    public:
        explicit Task(SaveProbe& owner) : owner(owner) {}
        void Save() override
        {
            // Counted before the callback, so a callback that reads the counter already sees its
            // own run included.
            ++owner.saves;
            if (owner.onSave) owner.onSave();
        }
        SaveProbe& owner;
    };

    // Empty by default: a probe without a callback only counts its saves.
    std::function<void()> onSave;
    int saves = 0;

    // No records, no entity, and null inject and load tasks: the probe takes part in a save
    // through its save task alone and has nothing to restore.
    std::vector<std::shared_ptr<Cindral::Saves::ISavedInjectable>> GetData() const override { return {}; }
    void Inject(int, std::shared_ptr<Cindral::Saves::ISavedInjectable>) override {}
    // Must be true, as the probe stands for an object that the save has to prepare.
    bool IsSaveable() const override { return true; }
    Cindral::Dungeon::Entities::IEntity* GetEntity() const override { return nullptr; }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITaskSaveData> GetSaveTask() override
    {
        return std::make_shared<Task>(*this);
    }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITaskLoadData> GetLoadTask() override { return nullptr; }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }
};

// Adds to the mission fixture one call that saves and checks the result, and lookups by GUID in
// the saved node lists. The tests read the records through the campaign, the state being played,
// unless they fetch another slot from SaveManager.
class MissionSaveTest : public MissionTest {
protected:
    // A save on request into the current slot, expected to succeed.
    void SaveNow(TYPE type = TYPE::NORMAL, std::optional<int> index = std::nullopt)
    {
        // A fatal assertion inside a helper leaves only the helper. After a failed save the test
        // body therefore runs on, and the first failure reported is the one that carries the
        // save's error text.
        SaveResult result;
        TaskSaveGame::Save(type, index, result);
        ASSERT_TRUE(result.Succeeded()) << result.error;
    }

    // Keeps the order of the list and any duplicates, so comparing the result with a literal
    // vector checks order and count as well as membership.
    static std::vector<Guid> GuidsOf(const std::vector<std::shared_ptr<SavedNode>>& nodes)
    {
        std::vector<Guid> guids;
        for (const auto& node : nodes) guids.push_back(node->guid);
        return guids;
    }

    // Returns the first match, or null when there is none. The pointer is borrowed from the list's
    // shared pointer and is valid only while that list still holds the node.
    const SavedNode* Find(const std::vector<std::shared_ptr<SavedNode>>& nodes, const Guid& guid)
    {
        for (const auto& node : nodes) {
            if (node->guid == guid) return node.get();
        }
        return nullptr;
    }

    // Dereferences without a check, so the campaign must hold a mission record; the tests call it
    // after a save.
    Cindral::Saves::SaveDataDungeon& Dungeon() { return *campaign->dataDungeon; }
};

// Without a loaded state a requested save answers through its result, with a fixed error text,
// while both kinds of autosave return with no announcement, no log entry and no folder.
TEST_F(MissionSaveTest, WithoutACurrentStateTheSaveFailsAndTheAutosavesStaySilent)
{
    SaveManager::Unload();
    int failures = 0;
    auto failed = [&failures](const SaveResult&) { ++failures; };
    // The event is static and outlives the test, while the listener refers to a local counter. It
    // has to be cleared before the counter goes out of scope.
    TaskSaveGame::OnAutosaveFailed.Add(failed);

    SaveResult result;
    TaskSaveGame::Save(TYPE::NORMAL, std::nullopt, result);
    EXPECT_EQ(result.state, SaveResult::STATE::FAIL);
    EXPECT_EQ(result.error, "No current savestate");

    TaskSaveGame::Autosave();
    TaskSaveGame::AutosaveIronMan();
    TaskSaveGame::OnAutosaveFailed.Clear();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    // The two folders that could have appeared: the current slot, which an ironman autosave
    // writes, and the first autosave slot.
    EXPECT_FALSE(fs::exists(Root() / "0"));
    EXPECT_FALSE(fs::exists(Root() / "-500"));
}

TEST_F(MissionSaveTest, AnExplorationSaveWritesTheMissionRecordFromTheRunningMission)
{
    // A save in exploration, in the hall with its event open.
    // Actions: turn a commander's pivot, save into the current slot.
    // End state: "Dungeon.sav" and no "Battle.sav", info state 1; the record holds the mission's live objects.
    aldren->refEntity()->FindChild("Pivot")->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
    SaveNow();

    EXPECT_TRUE(fs::exists(Slot("0") / "Meta.sav"));
    EXPECT_TRUE(fs::exists(Slot("0") / "Dungeon.sav"));
    EXPECT_FALSE(fs::exists(Slot("0") / "Battle.sav"));
    ASSERT_NE(SaveManager::Get(0), nullptr);
    EXPECT_EQ(SaveManager::Get(0)->data.state, STATE::DUNGEON) << "as read back from the slot's info";
    EXPECT_EQ(campaign->dataBattle, nullptr);

    const auto& map = *Dungeon().map;
    EXPECT_EQ(map.bounds.center, DungeonManager::map->bounds.center);
    EXPECT_EQ(map.bounds.extents, DungeonManager::map->bounds.extents);
    ASSERT_EQ(map.rooms.size(), 3u);
    // Pointer comparison: the record shares the live room objects and does not hold copies of
    // them. The rooms are expected in the order entrance, hall, battle room.
    EXPECT_EQ(map.rooms[0], entrance->GetRoomTileData());
    EXPECT_EQ(map.rooms[1], hall->GetRoomTileData());
    EXPECT_EQ(map.rooms[2], battleRoom->GetRoomTileData());
    EXPECT_EQ(map.startRoom, entrance->GetRoomTileData());
    EXPECT_EQ(map.roomConnections, DungeonManager::map->GetRoomConnectionObjects());
    ASSERT_EQ(map.roomConnections.size(), 2u);
    ASSERT_EQ(hall->GetRoomTileData()->savedNodeEvent.size(), 1u) << "the room record took its event when written";

    const auto& state = *Dungeon().state;
    EXPECT_EQ(state.mission, testMission);
    EXPECT_EQ(state.dungeonAwakeGauge, DungeonManager::dungeonAwakeGauge);
    EXPECT_EQ(state.modifiers, DungeonManager::GetModifiers());
    EXPECT_EQ(state.dungeonEventData, eventNode->GetData());
    // The mission keeps these actions behind a pointer that may be null, while the record holds
    // the contents themselves. The null check has to come before the dereference on the next line.
    ASSERT_NE(DungeonManager::dungeonEventActionVictory, nullptr);
    EXPECT_EQ(state.dungeonEventActionVictory, *DungeonManager::dungeonEventActionVictory);
    EXPECT_EQ(state.cinematicData, DungeonManager::cinematic->data);
    EXPECT_EQ(state.deployment, Hub().currentDeployment);
    ASSERT_EQ(state.players.size(), 2u);
    // A side is saved in the same node type as a unit, but with an empty GUID and no entity, so
    // its position in the list is the only thing here that tells the two sides apart.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(state.players[i]->guid.IsEmpty());
        EXPECT_EQ(state.players[i]->savedEntity, nullptr);
        ASSERT_EQ(state.players[i]->data.size(), 2u) << "the side's record, then its node's";
        EXPECT_EQ(state.players[i]->data[0], DungeonManager::players[i]->GetNodePlayerData());
        EXPECT_EQ(state.players[i]->data[1], DungeonManager::players[i]->Get()->Data());
    }

    const auto& team = *Dungeon().team;
    EXPECT_EQ(GuidsOf(team.cindralNodes), (std::vector<Guid>{aldrenGuid, maelisGuid}));
    // Commanders carry their entity in the mission record, unlike the placed objects of a battle,
    // which are saved by scene GUID alone.
    ASSERT_NE(team.cindralNodes[0]->savedEntity, nullptr);
    EXPECT_EQ(team.cindralNodes[0]->savedEntity->entity, aldren);
    EXPECT_EQ(team.cindralNodes[0]->savedEntity->dataBase, aldren->RefData());
    ASSERT_EQ(team.cindralNodes[0]->data.size(), 2u) << "the unit's record, then its Node's";
    // The data list holds base pointers, and its order matters: index 0 is the unit's own record,
    // index 1 the place and rotation. The casts fail with null if the two are swapped or a more
    // general type is written.
    auto commander = std::dynamic_pointer_cast<Cindral::Dungeon::Entities::NodeForgewrightData>(team.cindralNodes[0]->data[0]);
    ASSERT_NE(commander, nullptr);
    EXPECT_EQ(commander->GetName(), "Aldren Vask");
    auto place = std::dynamic_pointer_cast<Cindral::Dungeon::Entities::NodeData>(team.cindralNodes[0]->data[1]);
    ASSERT_NE(place, nullptr);
    // The 90 degrees were set on the child named Pivot before the save, so finding them here shows
    // that the rotation comes from that child. X stays at 0, which rules out mixed-up axes.
    EXPECT_NEAR(place->localEulerRotation.y, 90.0f, 1e-3f) << "taken from the pivot";
    EXPECT_NEAR(place->localEulerRotation.x, 0.0f, 1e-3f);
    EXPECT_EQ(team.canticles, DungeonManager::canticles);
    EXPECT_EQ(team.canticlesUsed, DungeonManager::canticlesUsed);
}

TEST_F(MissionSaveTest, ABattleSaveWritesTheBattleAndKeepsTheSquadInTheMissionRecord)
{
    // A save during the battle in the third room, on the reinforcement's turn.
    // Actions: save into the current slot.
    // End state: both files, info state 2; placed objects by scene GUID, the reinforcement by its own id with its entity.
    StartBattle();
    SaveNow();

    EXPECT_TRUE(fs::exists(Slot("0") / "Dungeon.sav"));
    EXPECT_TRUE(fs::exists(Slot("0") / "Battle.sav"));
    ASSERT_NE(SaveManager::Get(0), nullptr);
    EXPECT_EQ(SaveManager::Get(0)->data.state, STATE::BATTLE);
    EXPECT_EQ(SaveManager::Get(0)->data.battleId, "TestMissionRoom");
    ASSERT_NE(campaign->dataBattle, nullptr);

    const auto& state = *campaign->dataBattle->state;
    EXPECT_EQ(state.nbTurn, 2);
    EXPECT_EQ(state.turnEntities, turns->GetTurnEntities());
    // The current turn is the same object as an entry of the turn list, here the third, and not an
    // equal copy. A restore relies on this to find whose turn it is.
    EXPECT_EQ(state.currentTurnEntity, turns->GetTurnEntities()[2]);
    EXPECT_EQ(state.battleData, BattleManager::battleData);
    const auto& objectives = battleRoomComponent->roomTemplate->data.objectives;
    ASSERT_EQ(state.dataObjectives.size(), 2u);
    EXPECT_EQ(state.dataObjectives[0], objectives[0]->Data());
    EXPECT_EQ(state.dataObjectives[1], objectives[1]->Data());

    const auto& nodes = *campaign->dataBattle->nodes;
    // The despawned barrier is remembered by its GUID only. It must not turn up among the saved
    // nodes checked next.
    EXPECT_EQ(nodes.despawnedNodesGuid, std::vector<Guid>{despawnedBarrierGuid});
    // The inactive barrier too; never a commander.
    EXPECT_EQ(GuidsOf(nodes.battleNodes), (std::vector<Guid>{barrierGuid, wardenGuid, sealedBarrierGuid}));
    const SavedNode* barrier = Find(nodes.battleNodes, barrierGuid);
    ASSERT_NE(barrier, nullptr);
    // A placed object has no entity in its record; its scene GUID identifies it. The reinforcement
    // below is the opposite case and needs its entity.
    EXPECT_EQ(barrier->savedEntity, nullptr);
    auto barrierData = barrier->GetData<Cindral::Dungeon::Entities::NodeBarrierData>();
    ASSERT_NE(barrierData, nullptr);
    EXPECT_TRUE(barrierData->isEnable);
    EXPECT_TRUE(barrierData->autoExecute);

    EXPECT_EQ(GuidsOf(nodes.dynamicEntityNodes), std::vector<Guid>{reinforcementGuid});
    ASSERT_NE(nodes.dynamicEntityNodes[0]->savedEntity, nullptr);
    EXPECT_EQ(nodes.dynamicEntityNodes[0]->savedEntity->entity, reinforcement);
    EXPECT_EQ(nodes.dynamicEntityNodes[0]->data.size(), 2u);

    // Even during a battle the commanders are written with the mission, not with the battle.
    EXPECT_EQ(GuidsOf(Dungeon().team->cindralNodes), (std::vector<Guid>{aldrenGuid, maelisGuid}));
}

// Declared ahead because the two types need each other: the case's function takes the fixture by
// reference, and the fixture takes the case as its parameter type.
class MissionSaveLeftOutTest;

// One way an object of the battle scene is left out of the battle record.
struct LeftOutCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and free of
    // spaces and punctuation.
    const char* name;
    // Changes the running battle; returns the GUID that must not be saved (empty for an object
    // that has none).
    std::function<Brasswick::Engine::Guid(MissionSaveLeftOutTest&)> arrange;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter. Without
// it the output would show the raw bytes of the struct.
void PrintTo(const LeftOutCase& value, std::ostream* out)
{
    *out << value.name;
}

// The arranging lambdas are not members of the fixture, so the inherited members they use are made
// public here. A new case that needs another member has to add it to this list.
class MissionSaveLeftOutTest : public MissionSaveTest, public ::testing::WithParamInterface<LeftOutCase> {
public:
    // What the cases reach.
    using MissionTest::barrierGuid;
    using MissionTest::entities;
    using MissionTest::InitializeObject;
    using MissionTest::Placed;
    using MissionTest::reinforcementGuid;
    using MissionTest::wardenGuid;
};

TEST_P(MissionSaveLeftOutTest, IsInNeitherBattleList)
{
    StartBattle();
    // Runs after the battle has started and before the save, since each case alters objects that
    // exist only in the running battle.
    const Guid missing = GetParam().arrange(*this);
    SaveNow();
    const auto& nodes = *campaign->dataBattle->nodes;
    if (!missing.IsEmpty()) {
        EXPECT_EQ(Find(nodes.battleNodes, missing), nullptr);
        EXPECT_EQ(Find(nodes.dynamicEntityNodes, missing), nullptr);
    }
    // Of the three placed objects and the reinforcement, only the one case's object is gone.
    EXPECT_EQ(nodes.battleNodes.size() + nodes.dynamicEntityNodes.size(), missing.IsEmpty() ? 4u : 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissionSaveLeftOutTest,
    ::testing::Values(
        LeftOutCase{"NotSaveableWithoutItsNode",
                    [](MissionSaveLeftOutTest& test) {
                        // Only the Node component goes, and at once; the object itself stays in
                        // the scene. The save that follows therefore meets a placed object without
                        // its Node.
                        auto* barrier = test.Placed("Barrier");
                        Brasswick::Engine::GameObject::DestroyImmediate(barrier->GetComponent<Cindral::Dungeon::Entities::Node>());
                        return test.barrierGuid;
                    }},
        LeftOutCase{"ALordSeatedOnAThrone",
                    [](MissionSaveLeftOutTest& test) {
                        // HasLord sees a throne only once it has been prepared, but the lord may
                        // be set after that. The throne itself enters neither list, so with the
                        // reinforcement gone the total falls from 4 to 3.
                        auto* throne = test.entities->CreateChild("Throne")->AddComponent<Cindral::Dungeon::Entities::NodeThrone>();
                        throne->Prepare();
                        throne->GetNodeThroneData()->lordGuid = test.reinforcementGuid;
                        return test.reinforcementGuid;
                    }},
        LeftOutCase{"ANodeTheRegistryNoLongerHolds",
                    [](MissionSaveLeftOutTest& test) {
                        // Despawning takes the node out of the registry. The test looks only at
                        // the two node lists, so it says nothing of the list of despawned GUIDs.
                        test.Placed("Warden")->GetComponent<Cindral::Dungeon::Entities::Node>()->Despawn();
                        return test.wardenGuid;
                    }},
        LeftOutCase{"AnObjectWithNeitherSceneGuidNorEntity",
                    [](MissionSaveLeftOutTest& test) {
                        // A warrior made from the template by hand: in the registry, with an
                        // identity of its own, but no scene GUID and no entity to spawn it again.
                        auto* object = Brasswick::Engine::Application::Current()->Scenes().Instantiate(
                            "Entities/VexilWarrior", test.entities);
                        object->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(Brasswick::Engine::Guid::New());
                        MissionSaveLeftOutTest::InitializeObject(*object);
                        // An empty GUID selects the other count in the test. This case adds a
                        // fifth object instead of removing one, so 4 nodes must still be saved:
                        // three placed ones and the reinforcement.
                        return Brasswick::Engine::Guid();
                    }}),
    [](const ::testing::TestParamInfo<LeftOutCase>& info) { return std::string(info.param.name); });

// Follows one throne through its life: its lord is found only between Prepare and Despawn. An
// empty GUID never matches, whether or not a throne is registered.
TEST_F(MissionSaveTest, AThroneHoldsOnlyItsOwnLord)
{
    auto* object = missionScene->CreateGameObject("Throne");
    auto* throne = object->AddComponent<Cindral::Dungeon::Entities::NodeThrone>();
    EXPECT_FALSE(Cindral::Config::SearchNodeThroneConstraints::HasLord(Guid())) << "an empty throne, an empty id";
    throne->GetNodeThroneData()->lordGuid = reinforcementGuid;
    EXPECT_FALSE(Cindral::Config::SearchNodeThroneConstraints::HasLord(reinforcementGuid)) << "not in the registry yet";
    throne->Prepare();
    EXPECT_TRUE(Cindral::Config::SearchNodeThroneConstraints::HasLord(reinforcementGuid));
    EXPECT_FALSE(Cindral::Config::SearchNodeThroneConstraints::HasLord(aldrenGuid));
    EXPECT_FALSE(Cindral::Config::SearchNodeThroneConstraints::HasLord(Guid()));
    throne->Despawn();
    EXPECT_FALSE(Cindral::Config::SearchNodeThroneConstraints::HasLord(reinforcementGuid));
}

TEST_F(MissionSaveTest, AnEntitysSaveTaskRunsBeforeItsDataIsCollected)
{
    StartBattle();
    auto* probe = entities->CreateChild("Probe")->AddComponent<SaveProbe>();
    SaveNow();
    // Exactly one run per save; a second pass over the scene that prepared objects again would
    // show here as 2.
    EXPECT_EQ(probe->saves, 1);
    // Neither placed nor spawned with an identity: prepared, then not kept.
    EXPECT_EQ(campaign->dataBattle->nodes->battleNodes.size(), 3u);
    EXPECT_EQ(campaign->dataBattle->nodes->dynamicEntityNodes.size(), 1u);
}

TEST_F(MissionSaveTest, AnAutosaveInBattleFillsTheHubRecordTheMissionAndTheBattleBeforeTheWrite)
{
    // An autosave into an existing, older autosave slot during the battle.
    // Actions: two exploration autosaves 900 s apart, a battle, a third autosave 1000 s later.
    // End state: the older slot (-500) is rewritten with all three records; the current state keeps no battle record.
    TaskSaveGame::Autosave();
    // Exactly the minimum interval, so the second autosave is allowed and takes slot -499. With
    // both slots used, the third goes to the older one, -500.
    now = now + TimeSpan::FromSeconds(900);
    TaskSaveGame::Autosave();
    ASSERT_TRUE(fs::exists(Slot("-500") / "SaveState.sav"));
    ASSERT_TRUE(fs::exists(Slot("-499") / "SaveState.sav"));
    now = now + TimeSpan::FromSeconds(1000);
    StartBattle();
    // Gives the current state a battle record beforehand, so that finding null later proves that
    // the autosave dropped it and not that it was never there.
    campaign->dataBattle = Cindral::Saves::SaveDataBattle::GetDefault();
    // Taken before the autosave on purpose. The save fills this same object in place, so the probe
    // can watch its records appear one after the other.
    const auto target = SaveManager::Get(-500);
    ASSERT_NE(target, nullptr);

    bool probed = false;
    auto* probe = entities->CreateChild("Probe")->AddComponent<SaveProbe>();
    // Captures locals by reference, so it may run only while this test does. An assertion that
    // fails in here leaves just the callback, and the autosave carries on.
    probe->onSave = [&] {
        probed = true;
        EXPECT_EQ(target->dataStarhold, campaign->dataStarhold) << "the hub record first, the same object";
        ASSERT_NE(target->dataDungeon, nullptr) << "then the mission";
        EXPECT_EQ(target->dataDungeon->team->cindralNodes.size(), 2u);
        ASSERT_NE(target->dataBattle, nullptr) << "then the battle";
        EXPECT_EQ(target->dataBattle->state->currentTurnEntity, turns->GetTurnEntities()[2]);
        EXPECT_EQ(campaign->dataBattle, nullptr) << "the current state's battle record is dropped";
        // Searching backwards from position 0 can match only at the start, so npos means that the
        // journal entry does not begin with "write". At this moment the records are filled but
        // nothing is on disk.
        for (const std::string& call : files.journal) {
            EXPECT_EQ(call.rfind("write", 0), std::string::npos) << "the store writes last: " << call;
        }
    };
    // The two earlier autosaves have left write entries in the journal, which would fail the
    // probe's check.
    files.journal.clear();
    TaskSaveGame::Autosave();
    // Guards the checks inside the callback: had it never run, none of them would have been made.
    EXPECT_TRUE(probed);
    EXPECT_TRUE(fs::exists(Slot("-500") / "Battle.sav"));
    EXPECT_EQ(SaveManager::Get(-500)->data.state, STATE::BATTLE);
    EXPECT_EQ(SaveManager::Get(-500)->data.type, TYPE::AUTOSAVE);
    EXPECT_EQ(campaign->dataBattle, nullptr);
    EXPECT_FALSE(fs::exists(Slot("0"))) << "the current slot is not written";
}

// Checks the limit from both sides: 899 s is refused, and 899 + 1 = 900 s is accepted. The refused
// attempt must not restart the interval, or the last autosave would come only 1 s after it and be
// refused too.
TEST_F(MissionSaveTest, AutosavesAreAtLeast900SecondsApart)
{
    TaskSaveGame::Autosave();
    ASSERT_TRUE(fs::exists(Slot("-500") / "Dungeon.sav"));
    const std::string first = Snapshot(Root());

    now = now + TimeSpan::FromSeconds(899);
    TaskSaveGame::Autosave();
    // Compares the whole save folder, so a changed or additional file in any slot would be
    // noticed.
    EXPECT_EQ(Snapshot(Root()), first) << "899 s after the last autosave nothing is written";

    now = now + TimeSpan::FromSeconds(1);
    TaskSaveGame::Autosave();
    EXPECT_TRUE(fs::exists(Slot("-499") / "Dungeon.sav"));
    EXPECT_EQ(SaveManager::Get(-499)->data.state, STATE::DUNGEON);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(MissionSaveTest, InIronmanEveryAutosaveRewritesTheCurrentSlotAsANormalSave)
{
    Hub().Settings().IronmanMod(true);
    // Set to the wrong type on purpose, so that reading NORMAL from the slot shows that the
    // autosave sets the type itself.
    campaign->data.type = TYPE::AUTOSAVE;
    StartBattle();
    TaskSaveGame::Autosave();
    ASSERT_NE(SaveManager::Get(0), nullptr);
    EXPECT_EQ(SaveManager::Get(0)->data.type, TYPE::NORMAL);
    EXPECT_EQ(SaveManager::Get(0)->data.state, STATE::BATTLE);
    EXPECT_TRUE(SaveManager::Get(0)->data.ironman);
    EXPECT_NE(campaign->dataBattle, nullptr) << "the slot written is the current one, with its battle";

    // Far below the 900 s of ordinary autosaves. The update time equal to now proves that the
    // second call really wrote.
    now = now + TimeSpan::FromSeconds(5);
    TaskSaveGame::Autosave();
    EXPECT_EQ(SaveManager::Get(0)->data.dateUpdated, now) << "no 900 s rule in ironman";
    EXPECT_FALSE(fs::exists(Slot("-500")));
    EXPECT_FALSE(fs::exists(Slot("-499")));
}

// Which autosave, and the slot it writes.
struct AutosaveFaultCase {
    const char* name;
    bool ironman;
    // Used both as the folder name and as a text that the logged error must contain.
    const char* slot;
};

void PrintTo(const AutosaveFaultCase& value, std::ostream* out)
{
    *out << value.name;
}

class MissionAutosaveFaultTest : public MissionSaveTest, public ::testing::WithParamInterface<AutosaveFaultCase> {};

// Both kinds of autosave must treat a failed write alike: one announcement, one log entry with the
// same error text, and no half-written slot left behind. Nothing is thrown into the game, and a
// later autosave succeeds.
TEST_P(MissionAutosaveFaultTest, AFailedWriteIsLoggedAndAnnouncedAndPlayGoesOn)
{
    Hub().Settings().IronmanMod(GetParam().ironman);
    // Hits the mission file, which every save in this test has to write.
    files.FailOn(FaultyFileSystem::Op::Write, "Dungeon.sav", 1, "disk full");
    std::vector<SaveResult> announced;
    auto listener = [&announced](const SaveResult& result) { announced.push_back(result); };
    TaskSaveGame::OnAutosaveFailed.Add(listener);

    TaskSaveGame::Autosave();
    TaskSaveGame::OnAutosaveFailed.Clear();

    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].state, SaveResult::STATE::FAIL);
    EXPECT_NE(announced[0].error.find("disk full"), std::string::npos) << announced[0].error;
    EXPECT_EQ(log.Count(LogType::Error, {"Autosave", GetParam().slot, announced[0].error}), 1);
    EXPECT_FALSE(fs::exists(Slot(GetParam().slot)));
    // The mission goes on: the next autosave point writes.
    files.FailOn(FaultyFileSystem::Op::None, "");
    // Moves past the autosave interval, so the retry is allowed whether or not the failed attempt
    // counted as one. The ironman case would not need the wait.
    now = now + TimeSpan::FromSeconds(900);
    TaskSaveGame::Autosave();
    EXPECT_TRUE(fs::exists(Slot(GetParam().slot) / "Dungeon.sav"));
}

INSTANTIATE_TEST_SUITE_P(Modes, MissionAutosaveFaultTest,
                         ::testing::Values(AutosaveFaultCase{"Autosave", false, "-500"},
                                           AutosaveFaultCase{"Ironman", true, "0"}),
                         [](const ::testing::TestParamInfo<AutosaveFaultCase>& info) { return std::string(info.param.name); });

// Only the mission is exchanged; the fixture's map, open event, victory actions, cinematic and
// gauge are all still live. The empty fields below therefore show that the save leaves them out,
// not that there was nothing to save.
TEST_F(MissionSaveTest, AnExpansionMissionSavesNoMapEventOrGauge)
{
    DungeonManager::mission = Asset<Cindral::Hub::Mission>("Mission_Schismar_X1");
    // Makes sure that the exchanged mission is recognized as an expansion one; otherwise the test
    // would be checking an ordinary save.
    ASSERT_TRUE(DungeonManager::mission->IsMissionDlcSchismar());
    SaveNow();

    const auto& map = *Dungeon().map;
    EXPECT_TRUE(map.rooms.empty());
    EXPECT_TRUE(map.roomConnections.empty());
    EXPECT_EQ(map.startRoom, nullptr);
    EXPECT_EQ(map.bounds.extents, glm::vec3(0.0f));
    const auto& state = *Dungeon().state;
    EXPECT_EQ(state.dungeonEventData, nullptr);
    EXPECT_TRUE(state.dungeonEventActionVictory.empty());
    EXPECT_EQ(state.cinematicData, nullptr);
    EXPECT_EQ(state.dungeonAwakeGauge, nullptr);
    EXPECT_TRUE(state.modifiers.empty());
    // What it keeps.
    EXPECT_EQ(state.mission, DungeonManager::mission);
    EXPECT_EQ(state.deployment, Hub().currentDeployment);
    EXPECT_EQ(state.players.size(), 2u);
    EXPECT_EQ(Dungeon().team->cindralNodes.size(), 2u);
    EXPECT_EQ(Dungeon().team->canticles, DungeonManager::canticles);
}

// Here the mission comes from the campaign's list and not from the running one. In contrast to an
// expansion mission, this mode keeps the gauge and drops the deployment; the players and the squad
// are saved in both.
TEST_F(MissionSaveTest, TheSingleRoomTestModeSavesTheCampaignsFirstMissionWithoutMapOrRun)
{
    DungeonManager::testMod = DungeonManager::TEST_MOD::ROOM;
    SaveNow();

    const auto& state = *Dungeon().state;
    EXPECT_EQ(state.mission, missions->missions->GetFirstMission());
    EXPECT_EQ(state.mission->name, "Mission_Sethnar_01");
    EXPECT_EQ(state.deployment, nullptr);
    EXPECT_TRUE(Dungeon().map->rooms.empty());
    EXPECT_EQ(state.dungeonEventData, nullptr);
    EXPECT_EQ(state.dungeonAwakeGauge, DungeonManager::dungeonAwakeGauge);
    EXPECT_EQ(state.players.size(), 2u);
    EXPECT_EQ(Dungeon().team->cindralNodes.size(), 2u);
}

TEST_F(MissionSaveTest, ObjectsHeldTwiceComeBackAsOneFromDisk)
{
    // A battle save read back from its slot.
    // Actions: save in battle, load the slot.
    // End state: the open event's data is its room's saved event data, the current turn entry one of the entries, the run's gauge the mission's.
    StartBattle();
    SaveNow();
    SaveResult result;
    SaveManager::Load(0, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    const auto loaded = SaveManager::Get(0);
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->dataDungeon, nullptr);
    ASSERT_NE(loaded->dataBattle, nullptr);
    // Loading must build new objects. If this were still the campaign's state, the pointer
    // comparisons below would only confirm the live object graph and prove nothing about the
    // files.
    ASSERT_NE(loaded.get(), campaign.get());

    const auto& rooms = loaded->dataDungeon->map->rooms;
    ASSERT_EQ(rooms.size(), 3u);
    ASSERT_EQ(rooms[1]->savedNodeEvent.size(), 1u);
    const auto& eventData = loaded->dataDungeon->state->dungeonEventData;
    ASSERT_NE(eventData, nullptr);
    // Equal pointers mean that the file stores one object with two references to it. Had it been
    // written twice, the open event and its room would drift apart after a load.
    EXPECT_EQ(eventData, rooms[1]->savedNodeEvent[0]->eventData);
    auto record = std::dynamic_pointer_cast<Cindral::Dungeon::Exploration::NodeDungeonEventData>(eventData);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isStarted);
    EXPECT_EQ(record->dungeonEvent, Asset<Cindral::Dungeon::Exploration::DungeonEvent>("DungeonEvent_AbandonedForge"));
    EXPECT_EQ(loaded->dataDungeon->map->startRoom, rooms[0]);

    const auto& battle = *loaded->dataBattle->state;
    ASSERT_EQ(battle.turnEntities.size(), 6u);
    // Again identity and not equality: changes made to the entry whose turn it is must reach the
    // turn list as well.
    EXPECT_EQ(battle.currentTurnEntity, battle.turnEntities[2]);
    ASSERT_NE(loaded->dataDungeon->state->deployment, nullptr);
    EXPECT_EQ(loaded->dataDungeon->state->deployment->awakeGauge, loaded->dataDungeon->state->dungeonAwakeGauge);
    EXPECT_EQ(loaded->dataDungeon->state->dungeonAwakeGauge->GetAwakeValue(), 12);
}

// The dump saves the running battle into a slot of its own. The campaign must keep its index and
// type, or the next normal save would go to the report slot, and its own slot must stay unwritten.
TEST_F(MissionSaveTest, TheReportDumpWritesTheReportSlotAndLeavesTheCampaignInItsOwn)
{
    StartBattle();
    EXPECT_EQ(Cindral::Dungeon::Blackbox::BlackboxManagerDebug::ReportSave(), "");
    EXPECT_TRUE(fs::exists(Slot("SaveReport") / "Battle.sav"));
    ASSERT_NE(SaveManager::SaveStateReport(), nullptr);
    EXPECT_EQ(SaveManager::SaveStateReport()->data.type, TYPE::REPORT);
    EXPECT_EQ(campaign->data.index, 0);
    EXPECT_EQ(campaign->data.type, TYPE::NORMAL);
    EXPECT_FALSE(fs::exists(Slot("0")));
}

// What is tested: the files a bug report gathers in a mission, the console window closed and its
// capture off.
// Actions: open a console (shut), register the mission's dumps, write every dump to files.
// Expected: the log file first, then only files under the log folder; the four registry dumps
// with their heading and the mission's units; no file for the report dump, which fills its slot.
TEST_F(MissionSaveTest, ABugReportsDumpsWriteTheReportSlotWithTheConsoleClosed)
{
    using Brasswick::Log::Console;
    using Debug = Cindral::Dungeon::Blackbox::BlackboxManagerDebug;
    Console console;
    ASSERT_FALSE(console.show);
    Debug::AddCommands();
    const std::vector<std::string> written = Console::LogToFiles();
    // One expected dump: the file name without its extension, the first line of the text, and the
    // function that produces the text again for comparison.
    struct Dump {
        const char* name;
        const char* heading;
        std::string (*text)();
    };
    const Dump dumps[] = {
        {"INodeBuffable Factory", "SearchINodeBuffableFactory.GetAll()\n", &Debug::LogSearchINodeBuffableFactory},
        {"INodeDestroyable Factory", "SearchINodeDestroyableFactory.GetAll()\n", &Debug::LogSearchINodeDestroyableFactory},
        {"INodeSkillable Factory", "SearchINodeSkillableFactory.GetAll()\n", &Debug::LogSearchINodeSkillableFactory},
        {"Node Factory", "SearchNodeFactory.GetAll()\n", &Debug::LogSearchNodeFactory},
    };
    // The trailing slash makes the prefix checks match the whole folder name, so a sibling folder
    // such as "Logs2" would not pass.
    const std::string logs = (fs::path(Root()).parent_path() / "Logs").string() + "/";
    for (const Dump& dump : dumps) {
        SCOPED_TRACE(dump.name);
        const std::string path = logs + dump.name + ".txt";
        EXPECT_NE(std::find(written.begin(), written.end(), path), written.end());
        // Opened as binary so that line endings arrive untouched and the text can be compared byte
        // for byte with the string in memory.
        std::ifstream file(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.rfind(dump.heading, 0), 0u) << text;
        EXPECT_NE(text.find("[" + aldrenGuid.ToString() + "]\n"), std::string::npos) << text;
        // The function is called again after the file was written, so this holds only while
        // nothing in the registry changes between the two.
        EXPECT_EQ(text, dump.text());
    }
    // Done before the next fatal assertion, so that a failure there cannot leave the commands
    // registered for later tests.
    Debug::RemoveCommands();

    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.front(), Console::logFilePath);
    for (const std::string& path : written) {
        EXPECT_EQ(path.rfind(logs, 0), 0u) << "under the log folder: " << path;
        // The report dump must have run all the same, which the slot's mission file confirms
        // below.
        EXPECT_EQ(path.find("ReportSave"), std::string::npos) << "the report dump writes no text file: " << path;
    }
    EXPECT_TRUE(fs::exists(Slot("SaveReport") / "Dungeon.sav"));
    EXPECT_EQ(campaign->data.index, 0);
    // The console's folder and file are shared by every console: none points into this test's
    // folder once it is gone.
    Console::logFilePath.clear();
    Console::logDirectoryPath.clear();
}

} // namespace
} // namespace SaveTests
