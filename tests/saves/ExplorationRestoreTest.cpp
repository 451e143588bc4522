#include "MissionRestoreFixture.h"

#include "entities/Forgewright.h"
#include "entities/IEntityCindral.h"
#include "entities/INodePlayable.h"
#include "saves/SaveDataDungeon.h"
#include "saves/SaveDataDungeonMap.h"
#include "saves/SaveDataDungeonState.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdResources.h"
#include "saves/UniqueId.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"
#include "support/LaneReader.h"
#include "timelines/StepUICognitionPointsUpdate.h"
#include "timelines/StepUIDungeonEventDialogAddRewardAwakening.h"
#include "support/LogCapture.h"
#include "platform/routines/Routine.h"
#include "tasks/exploration/DungeonEventNodeName.h"
#include "tasks/exploration/FloorRandom.h"
#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"
#include "tasks/exploration/NodeDungeonEventDefault.h"
#include "tasks/exploration/TaskExploEventDialog.h"
#include "tasks/mission/SoundLibrary.h"
#include "blackbox/StepGameObjectHide.h"
#include "blackbox/StepGameObjectShow.h"
#include "timelines/StepUIPostFXMatrix.h"
#include "timelines/StepExplorationFmodMusicStart.h"
#include "timelines/StepUIDungeonEventShow.h"
#include "timelines/StepUIDungeonEventTriggerHide.h"
#include "timelines/StepUIDungeonEventTriggerInteractable.h"
#include "timelines/StepUILoadingHide.h"
#include "ui/battle/UIAwakeLevel.h"
#include "ui/mission/UIContainerCommon.h"
#include "ui/mission/UIContainerExplo.h"
#include "ui/mission/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <regex>

namespace SaveTests {
// Named rather than anonymous: the test files of a batch are compiled as one.
namespace ExplorationRestoreTestFile {

namespace Tasks = Cindral::Dungeon::Exploration::Tasks;

using namespace Cindral::Dungeon::Exploration;

// Spawned objects are named with a running counter that other tests advance.
std::vector<std::string> Unnumbered(std::vector<std::string> notes)
{
    for (std::string& note : notes) note = std::regex_replace(note, std::regex("Forgewright [0-9]+\\b"), "Forgewright #");
    return notes;
}

// What: a mission saved in exploration with an event open comes back from its slot.
// Actions: save, forget the mission, load the slot into a fresh state, run the mission's first task.
// End state: the idle exploration in the saved room, with its sides, squad, state, map and event.
TEST_F(MissionRestoreTest, AnExplorationSaveResumesInTheSavedRoomWithItsEventOpen)
{
    SaveMission();
    ForgetMission();
    LoadSlot();
    LaneReader lanes;
    ASSERT_TRUE(Restore(120, [&] { lanes.Record(); }));
    EXPECT_FALSE(DungeonManager::isLoadingSave);

    // Sides, in registry order, each with its saved record.
    ASSERT_EQ(DungeonManager::players.size(), 2u);
    auto* side = DungeonManager::GetCindral();
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->GetNodePlayerData()->resourceData, 7);
    EXPECT_EQ(side->GetNodePlayerData()->room, glm::vec2(30.0f, 10.0f));

    // The squad: both commanders spawned with their saved identity, back at their saved place and
    // hidden.
    ASSERT_EQ(DungeonManager::GetAllCindralPlayable().ToVector().size(), 2u);
    for (auto* unit : DungeonManager::GetAllCindralPlayable()) {
        auto* object = unit->Get()->GetGameObject();
        EXPECT_FALSE(object->ActiveSelf()) << unit->GetName();
        EXPECT_EQ(object->GetTransform().Position(), unit->Get()->GetNodeData()->position);
    }

    // The mission's state.
    EXPECT_EQ(DungeonManager::mission, testMission);
    ASSERT_NE(DungeonManager::dungeonAwakeGauge, nullptr);
    // The saved 12, raised by the won fight's saved 2 as it is paid at the rest.
    EXPECT_EQ(DungeonManager::dungeonAwakeGauge->GetAwakeValue(), 14);
    ASSERT_EQ(DungeonManager::GetModifiers().size(), 2u);
    ASSERT_EQ(DungeonManager::canticles.size(), 2u);
    ASSERT_TRUE(DungeonManager::canticlesUsed.has_value());
    EXPECT_EQ(DungeonManager::canticlesUsed->size(), 1u);
    EXPECT_EQ(campaign->dataStarhold->currentDeployment, campaign->dataDungeon->state->deployment);
    ASSERT_NE(DungeonManager::cinematic, nullptr);
    EXPECT_EQ(DungeonManager::cinematic->data, campaign->dataDungeon->state->cinematicData);

    // The map: three rooms holding their saved records, two roads, the start room, the event.
    ASSERT_NE(DungeonManager::map, nullptr);
    const auto& rooms = DungeonManager::map->GetRoomTiles();
    ASSERT_EQ(rooms.size(), 3u);
    // Each room's icon is made once at the load; the squad's room three times more: shown again
    // by the hide around it, by the start in it and by the map's display.
    const glm::vec2 squadRoom = DungeonManager::GetCindral()->GetNodePlayerData()->room;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        EXPECT_EQ(rooms[i]->GetRoomTileData(), campaign->dataDungeon->map->rooms[i]);
        EXPECT_EQ(rooms[i]->RefreshEventCount(), rooms[i]->GetPosition() == squadRoom ? 4 : 1);
    }
    EXPECT_EQ(DungeonManager::map->GetRoomConnections().size(), 2u);
    EXPECT_EQ(DungeonManager::map->GetStartRoom(), rooms[0]);
    ASSERT_NE(DungeonManager::dungeonEvent, nullptr);
    EXPECT_EQ(DungeonManager::dungeonEvent->GetData(), campaign->dataDungeon->state->dungeonEventData);
    EXPECT_TRUE(DungeonManager::dungeonEvent->GetIsStarted());
    EXPECT_EQ(DungeonManager::map->GenerateFloorCount(), 1);
    // The won fight's saved action is paid once at the rest, then let go; the event's dialog is
    // back on the event screen, which holds the exploration.
    EXPECT_EQ(DungeonManager::dungeonEventActionVictory, nullptr);
    EXPECT_EQ(lanes.Of<Cindral::Dungeon::Timelines::StepUIDungeonEventDialogAddRewardAwakening>().size(), 1u) << "its line";
    EXPECT_NE(std::dynamic_pointer_cast<Tasks::TaskExploEventDialog>(Cindral::Dungeon::Blackbox::BlackboxManager::GetCurrentTask()),
              nullptr);

    // The exploration music started once, with no transition over the screen.
    EXPECT_EQ(lanes.Of<Cindral::Dungeon::Timelines::StepExplorationFmodMusicStart>().size(), 1u);
    EXPECT_TRUE(lanes.Of<Cindral::Dungeon::Timelines::StepUIPostFXMatrix>().empty());
}

// What: the exploration restore runs its services in the order the mission needs them.
// Actions: save with a hub stock of 5, forget, load, restore.
// End state: sides, squad, mission state, cinematic, events and the rest in that order, with the
// mission's ambience and the exploration started in the saved room; the resource display shows
// the hub's stock plus the side's 7.
TEST_F(MissionRestoreTest, TheExplorationRestoreRunsItsServicesInOrder)
{
    Hub().resources->data = 5;
    auto* sounds = app->Scenes().GetSceneByName("Config")->CreateGameObject("SoundLibrary")->AddComponent<Brasswick::Sound::SoundLibrary>();
    SaveMission();
    ForgetMission();
    LoadSlot();
    LaneReader lanes;
    namespace Timelines = Cindral::Dungeon::Timelines;
    lanes.Describe<Timelines::StepUIDungeonEventTriggerHide>([](const Timelines::StepUIDungeonEventTriggerHide& step) {
        return Cindral::Dungeon::Exploration::DungeonEventNodeName(step.GetNode());
    });
    lanes.Describe<Timelines::StepUIDungeonEventTriggerInteractable>([](const Timelines::StepUIDungeonEventTriggerInteractable& step) {
        return Cindral::Dungeon::Exploration::DungeonEventNodeName(step.GetNode()) + (step.IsInteractable() ? " on" : " off");
    });
    lanes.Describe<Timelines::StepUIDungeonEventShow>([](const Timelines::StepUIDungeonEventShow& step) {
        return Cindral::Dungeon::Exploration::DungeonEventNodeName(step.GetNode()) + (step.GetIsFirstTime() ? " first" : "");
    });
    const auto objectName = [](const Brasswick::Engine::GameObject* object) { return object ? object->Name() : std::string("(none)"); };
    lanes.Describe<Cindral::Dungeon::Blackbox::Steps::StepGameObjectShow>(
        [&](const Cindral::Dungeon::Blackbox::Steps::StepGameObjectShow& step) { return objectName(step.GetItem().Get()); });
    lanes.Describe<Cindral::Dungeon::Blackbox::Steps::StepGameObjectHide>(
        [&](const Cindral::Dungeon::Blackbox::Steps::StepGameObjectHide& step) { return objectName(step.GetItem().Get()); });
    lanes.Describe<Timelines::StepUILoadingHide>(
        [](const Timelines::StepUILoadingHide& step) { return LaneReader::Number(step.GetFadeDuration()); });
    ASSERT_TRUE(Restore(120, [&] { lanes.Record(); }));
    const std::vector<std::string> expected{
        "ActionNodeChangeRoom Forgewright # none",
        "ActionNodeChangeRoom Forgewright # none",
    };
    EXPECT_EQ(Unnumbered(Notes({"Action", "TaskDungeon", "TaskExplo"})), expected);
    // The squad comes back as saved: each commander with its saved GUID, in the saved order.
    std::vector<std::string> squad;
    for (auto* unit : DungeonManager::GetAllCindralPlayable().ToVector()) {
        squad.push_back(unit->Get()->UniqueId() ? unit->Get()->UniqueId()->GetGuid().ToString() : std::string("(none)"));
    }
    EXPECT_EQ(squad, (std::vector<std::string>{"80869737-ad5f-4fce-945b-f6cdbc7a3f20", "54b4b47b-56e6-42d5-b86f-84d96a63f885"}));
    ASSERT_NE(DungeonManager::mission, nullptr);
    EXPECT_EQ(DungeonManager::mission->name, "Mission_TestMission") << "the saved mission is played again";
    EXPECT_EQ(sounds->currentAmbiance, &sounds->ambdeBase) << "the test mission's ambience";
    ASSERT_EQ(DungeonManager::players.size(), 2u);
    EXPECT_EQ(DungeonManager::GetCindral()->GetNodePlayerData()->room, glm::vec2(30.0f, 10.0f)) << "started in the saved room";
    EXPECT_NE(std::dynamic_pointer_cast<Tasks::TaskExploEventDialog>(Cindral::Dungeon::Blackbox::BlackboxManager::GetCurrentTask()),
              nullptr)
        << "the rest reopens the event in progress";
    // Each commander's life bar revealed, then put in its normal state at each of its three
    // life updates, as the lanes queued them.
    const std::vector<std::string> commanderBar{"StepHUDINodeDestroyableHealthReveal Forgewright #",
                                                "StepHUDINodeDestroyableHealthSetStateNormal Forgewright #",
                                                "StepHUDINodeDestroyableHealthSetStateNormal Forgewright #",
                                                "StepHUDINodeDestroyableHealthSetStateNormal Forgewright #"};
    std::vector<std::string> lifeBars = commanderBar;
    lifeBars.insert(lifeBars.end(), commanderBar.begin(), commanderBar.end());
    EXPECT_EQ(Unnumbered(lanes.TextsOf(std::vector<std::string>{"StepHUDINodeDestroyableHealthReveal",
                                                                "StepHUDINodeDestroyableHealthSetStateNormal"})),
              lifeBars);
    // Each commander initialised shows its buff list.
    EXPECT_EQ(Unnumbered(lanes.TextsOf(std::vector<std::string>{"StepINodeBuffableBuffListShow"})),
              (std::vector<std::string>{"StepINodeBuffableBuffListShow Forgewright #",
                                        "StepINodeBuffableBuffListShow Forgewright #"}));
    // No step of the restore notes: each is read on its lane below.
    EXPECT_EQ(Notes({"Step"}), std::vector<std::string>{});
    // The awakening gauge refreshed with the mission's gauge; the exploration start shows the
    // exploration's and the common containers, the meta bar and the gauge, and the screen is
    // left showing them; the won fight's saved raise, paid at the rest, refreshes the gauge once more.
    EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepUIDungeonAwakeSlotsRefresh", "StepUIContainerExploShow",
                                                     "StepUIContainerCommunShow", "StepUIMetaShow", "StepUIDungeonAwakeShow"}),
              (std::vector<std::string>{"StepUIDungeonAwakeSlotsRefresh", "StepUIContainerExploShow", "StepUIContainerCommunShow",
                                        "StepUIMetaShow", "StepUIDungeonAwakeShow", "StepUIDungeonAwakeSlotsRefresh"}));
    {
        namespace UI = Cindral::Dungeon::UI;
        auto* common = UI::UIManager::GetUI<UI::UIContainerCommon>();
        ASSERT_NE(common, nullptr);
        ASSERT_NE(common->AwakeLevel(), nullptr);
        EXPECT_TRUE(UI::UIManager::GetUI<UI::UIContainerExplo>()->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(common->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(common->AwakeLevel()->IsShown());
        EXPECT_EQ(common->AwakeLevel()->ShownLevel(), 2) << "the saved gauge at 12";
    }
    // The map shown around the saved room, visited: its event's preview shown again and made
    // clickable; the landing as the exploration shows; the event in progress resumed with its
    // reward lines cleared.
    EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepUIDungeonEventTriggerInteractable", "StepDorsalinDrop",
                                                     "StepUIDungeonEventDialogCleanReward"}),
              (std::vector<std::string>{"StepUIDungeonEventTriggerInteractable DungeonEventDefault on", "StepDorsalinDrop",
                                        "StepUIDungeonEventDialogCleanReward"}));
    // The currency counter starts from the saved amount.
    EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepUIResourceDataInitialize"}),
              (std::vector<std::string>{"StepUIResourceDataInitialize 12"}));
    // The side's cognition shown with the exploration screens, on the gauges' step.
    std::vector<std::string> gauges;
    for (const auto& entry : lanes.Of<Timelines::StepUICognitionPointsUpdate>()) {
        if (entry.step->IsCompleted()) gauges.push_back(entry.As<Timelines::StepUICognitionPointsUpdate>()->GetSideName());
    }
    EXPECT_EQ(gauges, (std::vector<std::string>{"Player_Cindral"}));
    // The squad's panels: each commander's life update refreshes its portrait (three a
    // commander), then the party row is set with both and the exploration party bar shown.
    const std::string refresh = "StepUICharactersRefresh Forgewright #";
    EXPECT_EQ(Unnumbered(lanes.TextsOf(std::vector<std::string>{"StepUICharactersRefresh", "StepUICharactersSet",
                                                                "StepUICharactersExploEnable"})),
              (std::vector<std::string>{refresh, refresh, refresh, refresh, refresh, refresh, "StepUICharactersSet 2",
                                        "StepUICharactersExploEnable 2"}));
    // The objects shown and hidden as the steps queued them: each commander shown for its
    // injection, then hidden after the spawn's refresh of the battle objectives; the loading
    // screen lifted over 2 s after the mission's objectives show; then the map shown around the
    // saved room, visited: its event hidden, then shown again before its marker; the exploration
    // started in the saved room with its event indicator.
    EXPECT_EQ(Unnumbered(lanes.TextsOf(std::vector<std::string>{"StepGameObjectShow", "StepGameObjectHide",
                                                                "StepUIObjectivesRefreshBattle", "StepUIObjectivesShowMission",
                                                                "StepUILoadingHide", "StepUIDungeonEventTriggerShow",
                                                                "StepUIEventIndicatorInitialize"})),
              (std::vector<std::string>{"StepGameObjectShow Forgewright #", "StepUIObjectivesRefreshBattle",
                                        "StepGameObjectHide Forgewright #", "StepGameObjectShow Forgewright #",
                                        "StepUIObjectivesRefreshBattle", "StepGameObjectHide Forgewright #",
                                        "StepUIObjectivesShowMission 1", "StepUILoadingHide 2",
                                        "StepGameObjectHide DungeonEventDefault", "StepGameObjectShow DungeonEventDefault",
                                        "StepUIDungeonEventTriggerShow", "StepUIEventIndicatorInitialize"}));
    // The event's marker as the steps queued it: hidden twice around the map shown, shown again,
    // the exploration and its control bar shown, then the marker and the bar hidden for the event
    // screen, opened on the event in progress (not its first showing).
    EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepUIDungeonEventTriggerHide", "StepUIDungeonEventTriggerShow",
                                                     "StepExplorationShow", "StepUIExploControlShow", "StepUIExploControlHide",
                                                     "StepUIDungeonEventShow", "StepExplorationFmodMusicStart"}),
              (std::vector<std::string>{"StepUIDungeonEventTriggerHide DungeonEventDefault",
                                        "StepUIDungeonEventTriggerHide DungeonEventDefault",
                                        "StepUIDungeonEventTriggerShow", "StepExplorationShow", "StepUIExploControlShow",
                                        "StepUIDungeonEventTriggerHide DungeonEventDefault", "StepUIExploControlHide",
                                        "StepUIDungeonEventShow DungeonEventDefault", "StepExplorationFmodMusicStart"}));
    EXPECT_TRUE(sounds->M_Music_Explo_1.IsPlaying() || sounds->M_Music_Explo_2.IsPlaying() ||
                sounds->M_Music_Explo_3.IsPlaying() || sounds->M_Music_Explo_4.IsPlaying())
        << "an exploration track plays";
    // Each life update of a commander above sets its bar to its saved life, at once.
    std::vector<std::string> bars;
    for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeDestroyableHealthSet>()) {
        bars.push_back(entry.Text() + (entry.instant ? " instant" : ""));
    }
    EXPECT_EQ(Unnumbered(bars), std::vector<std::string>(6, "StepHUDINodeDestroyableHealthSet Forgewright # 12/12 3/3 2/2 instant"));
}

// The holes of the map's floor, laid as the generation lays it from the mission seed: the
// pattern synthesised over frames on the seed's floor draws, then the floor on it.
std::vector<std::uint8_t> GenerationHoles(Map& map, std::int32_t seed)
{
    FloorRandom floorRandom(seed);
    Brasswick::Engine::Routine synthesis = map.SynthesiseFloorPattern(&floorRandom);
    while (synthesis.MoveNext()) {
    }
    map.GenerateFloor();
    std::vector<std::uint8_t> holes;
    for (int x = 0; x < map.width; ++x) {
        for (int y = 0; y < map.height; ++y) holes.push_back(map.IsHole(x, y) ? 1 : 0);
    }
    return holes;
}

// What: a mission is restored from its slot after its floor was laid from the mission seed.
// Actions: lay the floor the generation's way at seed 8288, save, forget (the seed too), load,
// restore; then
// lay the restored map's floor at another seed.
// End state: the restored floor has the holes the player saw, hole for hole; another seed's
// differ, so the match is the seed's.
TEST_F(MissionRestoreTest, TheRestoredFloorHasTheGeneratedHolesOfTheMissionSeed)
{
    constexpr std::int32_t seed = 8288;
    DungeonManager::missionSeed = seed;
    const std::vector<std::uint8_t> generated = GenerationHoles(*DungeonManager::map, seed);
    ASSERT_GT(std::count(generated.begin(), generated.end(), 1), 0) << "a floor with no hole shows nothing";

    SaveMission();
    ForgetMission();
    // A fresh start of the game knows no seed: it comes back with the save.
    DungeonManager::missionSeed = 0;
    LoadSlot();
    ASSERT_TRUE(Restore());
    EXPECT_EQ(DungeonManager::missionSeed, seed);
    ASSERT_NE(DungeonManager::map, nullptr);
    EXPECT_EQ(DungeonManager::map->GenerateFloorCount(), 1);
    std::vector<std::uint8_t> restored;
    for (int x = 0; x < DungeonManager::map->width; ++x) {
        for (int y = 0; y < DungeonManager::map->height; ++y) restored.push_back(DungeonManager::map->IsHole(x, y) ? 1 : 0);
    }
    EXPECT_EQ(restored, generated);
    EXPECT_NE(GenerationHoles(*DungeonManager::map, seed + 1), generated);
}

// What: a mission record whose map bounds are too wide for a map is restored.
// Actions: save, forget, load, widen the loaded record's bounds past 1024 cells, restore.
// End state: the restore ends with no map made and one error naming the bounds.
TEST_F(MissionRestoreTest, BoundsTooWideForAMapLeaveTheRestoreWithoutAMap)
{
    SaveMission();
    ForgetMission();
    LoadSlot();
    campaign->dataDungeon->map->bounds.extents = glm::vec3(600.0f, 4.0f, 0.0f);
    LogCapture log;
    ASSERT_TRUE(Restore());
    EXPECT_EQ(DungeonManager::map, nullptr);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"The map cannot be restored", "bounds: size (1200, 8, 0)"}), 1);
    EXPECT_TRUE(Brasswick::Engine::GameObject::FindObjectsOfType<Cindral::Dungeon::Exploration::NodeDungeonEventDefault>(true).empty())
        << "no event stands in no room";
}

struct ModeCase {
    const char* name;
    DungeonManager::TEST_MOD testMod;
    const char* mission;
    const char* restored;  // the mission played after the restore
    std::vector<std::string> notes;  // the mission-level services on the lanes, in order
    bool map;
    bool chain;  // the pack's chain opens its room and waits at its first event
};

class ExplorationRestoreModeTest : public MissionRestoreTest, public ::testing::WithParamInterface<ModeCase> {};

// What: an expansion mission and the single-room test mode restore without a map.
// Actions: save in that mode, forget, load, restore in the same mode.
// End state: the services the mode runs, and no map.
TEST_P(ExplorationRestoreModeTest, RestoresOnlyWhatTheModeHas)
{
    const ModeCase& c = GetParam();
    DungeonManager::mission = Asset<Cindral::Hub::Mission>(c.mission);
    DungeonManager::testMod = c.testMod;
    SaveMission();
    ForgetMission();
    DungeonManager::testMod = c.testMod;  // the development scene that loads the slot sets it
    LoadSlot();
    LaneReader lanes;
    // The chain waits for the player at its first event: its restore is read once it waits there.
    const bool restored = Restore(c.chain ? 300 : 120, [&] { lanes.Record(); });
    if (!c.chain) {
        ASSERT_TRUE(restored);
    }
    EXPECT_EQ(lanes.Of<Cindral::Dungeon::Timelines::StepExplorationFmodMusicStart>().size(), 1u) << "the exploration music starts";
    EXPECT_EQ(Notes({"TaskDungeon", "TaskExplo", "StepExploration"}), std::vector<std::string>{});
    EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepUIObjectivesShowMission"}), c.notes);
    EXPECT_EQ(lanes.Of<Cindral::Dungeon::Timelines::StepUILoadingHide>().empty(), !c.chain)
        << "only the chain lifts the loading screen, over its room";
    EXPECT_EQ(app->Scenes().IsLoaded("Schismar_Arena_01"), c.chain);
    EXPECT_EQ(std::dynamic_pointer_cast<Cindral::Dungeon::Exploration::Tasks::TaskExploEventDialog>(
                  BlackboxManager::GetCurrentTask()) != nullptr,
              c.chain);
    ASSERT_NE(DungeonManager::mission, nullptr);
    EXPECT_EQ(DungeonManager::mission->name, c.restored);
    EXPECT_EQ(DungeonManager::map != nullptr, c.map);
    EXPECT_EQ(DungeonManager::canticles.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ExplorationRestoreModeTest,
    ::testing::Values(
        ModeCase{"ExpansionMission", DungeonManager::TEST_MOD::NONE, "Mission_Schismar_X1", "Mission_Schismar_X1",
                 {"StepUIObjectivesShowMission 1"},
                 false, true},
        // The single-room test mode saves the mission list's first mission, and skips to the music.
        ModeCase{"SingleRoomTestMode", DungeonManager::TEST_MOD::ROOM, "Mission_TestMission", "Mission_Sethnar_01",
                 {},
                 false, false}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace SaveTests
