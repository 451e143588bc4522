#include "BattleRoadFixture.h"

#include "blackbox/StepShaderGlobalFloat.h"
#include "blackbox/StepWait.h"
#include "entities/EntityLife.h"
#include "entities/NodeAshbaradPillar.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordVelkhor.h"
#include "entities/StoryLibrary.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "grid/GridNode.h"
#include "hub/ObjectiveBattle.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShaderGlobals.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/ActionBattleShow.h"
#include "tasks/battle/ITaskBattleCustomDespawn.h"
#include "tasks/battle/TaskVelkhorAwakening.h"
#include "tasks/battle/TaskVelkhorBeforeTimeline.h"
#include "tasks/exploration/RoomTest.h"
#include "timelines/StepNodeVexilsBlinkShifting.h"
#include "ui/battle/UICharacters.h"
#include "ui/battle/UITurnEntities.h"
#include "ui/mission/UICinematic.h"
#include "ui/mission/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace VelkhorRoomTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
using Cindral::Dungeon::Exploration::RoomTest;
using Cindral::Dungeon::Battle::Tasks::TaskVelkhorBeforeTimeline;
using Search = Cindral::Config::SearchINodeDestroyableFactory;

// The five lords in the order the final tomb handles them.
enum Lord { SETHNAR, MORKHAL, TIRZHEL, ASHBARAD, QUTHRAN };
constexpr std::array<const char*, 5> LORD_NAMES{"Sethnar", "Morkhal", "Tirzhel", "Ashbarad", "Quthran"};
using Lords = std::set<int>;

// The shipped final tomb staged as a battle: its five lords and Ashbarad's three pillars placed
// by the room, the player's Aldren and drudge and two warriors, and a campaign over the shipped
// story library, in which each lord has its own mission.
class VelkhorRoomTest : public BattleRoadFixture {
protected:
    const char* SceneName() const override { return "Velkhor_Boss"; }
    Placement Cells() const override { return {{2, 9}, {3, 12}, {5, 2}, {5, 17}}; }

    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        library = E::StoryLibrary::Instance();
        ASSERT_NE(library, nullptr);
        for (int lord = 0; lord < 5; ++lord) ASSERT_NE(*Field(lord), nullptr) << LORD_NAMES[lord] << "'s mission";
        campaign = Cindral::Saves::SaveState::Create(0, Cindral::Saves::SaveState::Data::TYPE::NORMAL);
        Cindral::Saves::SaveManager::Set(campaign);
        nodes = {Search::GetNodeLordSethnar(), Search::GetNodeLordMorkhal(), Search::GetNodeLordTirzhel(),
                 Search::GetNodeLordAshbarad(), Search::GetNodeLordQuthran()};
        for (int lord = 0; lord < 5; ++lord) ASSERT_NE(nodes[lord], nullptr) << "the room places " << LORD_NAMES[lord];
        for (auto* pillar : Brasswick::Engine::GameObject::FindObjectsOfType<E::NodeAshbaradPillar>()) pillars.emplace_back(pillar);
        ASSERT_EQ(pillars.size(), 3u) << "Ashbarad's three pillars";
    }
    void TearDown() override
    {
        DungeonManager::testMod = DungeonManager::TEST_MOD::NONE;
        Cindral::Saves::SaveManager::Unload();
        Brasswick::Engine::ShaderGlobals::SetGlobalFloat("CinematicMode", 0.0f);
        BattleRoadFixture::TearDown();
    }

    std::shared_ptr<Cindral::Hub::Mission>* Field(int lord)
    {
        std::shared_ptr<Cindral::Hub::Mission>* fields[] = {&library->lordSethnarMission, &library->lordMorkhalMission,
                                                            &library->lordTirzhelMission, &library->lordAshbaradMission,
                                                            &library->lordQuthranMission};
        return fields[lord];
    }
    void MissionsDone(const Lords& lords)
    {
        for (int lord : lords) campaign->dataStarhold->story->AddMissionDone(nullptr, *Field(lord), Cindral::Hub::MissionData::MISSION_STATE::SUCCESS);
    }
    void DefeatedFlags(const Lords& lords)
    {
        auto* test = room->GetGameObject()->GetComponent<RoomTest>();
        ASSERT_NE(test, nullptr);
        bool RoomTest::*flags[] = {&RoomTest::sethnarDefeated, &RoomTest::morkhalDefeated, &RoomTest::tirzhelDefeated,
                                   &RoomTest::ashbaradDefeated, &RoomTest::quthranDefeated};
        for (int lord : lords) test->*flags[lord] = true;
    }
    // The lords still standing in the battle, as the room's searches find them.
    Lords Present() const
    {
        const bool found[] = {Search::GetNodeLordSethnar() != nullptr, Search::GetNodeLordMorkhal() != nullptr,
                              Search::GetNodeLordTirzhel() != nullptr, Search::GetNodeLordAshbarad() != nullptr,
                              Search::GetNodeLordQuthran() != nullptr};
        Lords present;
        for (int lord = 0; lord < 5; ++lord) {
            if (found[lord]) present.insert(lord);
        }
        return present;
    }
    // The room's launch hook run, and the timeline played out.
    void RunHook(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task)
    {
        ASSERT_NE(task, nullptr);
        task->Reset();
        ASSERT_TRUE(RunToEnd(task));
        ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 600));
    }
    void Despawn() { RunHook(std::dynamic_pointer_cast<Cindral::Dungeon::Blackbox::Tasks::ITask>(room->taskCustomDespawn)); }
    std::shared_ptr<TaskVelkhorBeforeTimeline> Before() const
    {
        return std::dynamic_pointer_cast<TaskVelkhorBeforeTimeline>(room->taskAfterInitialization);
    }
    const std::vector<std::shared_ptr<Cindral::Hub::ObjectiveBattle>>& Objectives() const
    {
        return room->roomTemplate->data.objectives;
    }

    E::StoryLibrary* library = nullptr;
    std::shared_ptr<Cindral::Saves::SaveState> campaign;
    std::array<E::INodeDestroyable*, 5> nodes{};
    std::vector<Brasswick::Engine::ObjectRef<E::NodeAshbaradPillar>> pillars;
};

struct DespawnCase {
    const char* name;
    Lords missionsDone;
    Lords defeatedFlags;
    bool roomTestMode;
    // A lord taken out of the room before the launch, or -1.
    int notPlaced;
    Lords expectedGone;
    bool expectedSkip;
};

class VelkhorDespawnTest : public VelkhorRoomTest, public ::testing::WithParamInterface<DespawnCase> {};

// What is tested: the final tomb's despawn at launch, one case per row: which lords' missions the
// campaign has done, which defeated flags the room test sets and whether the battle is in the
// room test mode, and a lord missing from the room.
// Actions: the room's custom-despawn task run as the launch runs it, the timeline played out.
// Expected: exactly the beaten lords that stand in the room are gone, their objects destroyed;
// only with five gone is the first objective completed and the last started; the overlord is
// never woken here.
TEST_P(VelkhorDespawnTest, OnlyTheBeatenLordsInTheRoomLeaveAndFiveSkipToTheOverlord)
{
    const DespawnCase& row = GetParam();
    MissionsDone(row.missionsDone);
    DefeatedFlags(row.defeatedFlags);
    ASSERT_FALSE(HasFatalFailure());
    DungeonManager::testMod = row.roomTestMode ? DungeonManager::TEST_MOD::ROOM : DungeonManager::TEST_MOD::NONE;
    std::array<Brasswick::Engine::ObjectRef<E::Node>, 5> held;
    for (int lord = 0; lord < 5; ++lord) held[lord] = nodes[lord]->Get();
    if (row.notPlaced >= 0) {
        Brasswick::Engine::GameObject::Destroy(held[row.notPlaced]->GetGameObject());
        Tick(2);
    }

    Despawn();
    ASSERT_FALSE(HasFatalFailure());
    for (int lord = 0; lord < 5; ++lord) {
        SCOPED_TRACE(LORD_NAMES[lord]);
        const bool gone = row.expectedGone.count(lord) > 0 || lord == row.notPlaced;
        EXPECT_EQ(held[lord].Get() == nullptr, gone);
    }
    EXPECT_EQ(Objectives().front()->GetState() == Cindral::Hub::ObjectiveBattle::STATE::SUCCESS, row.expectedSkip);
    EXPECT_EQ(Objectives().back()->IsStarted(), row.expectedSkip);
    EXPECT_EQ(Search::GetNodeLordVelkhor(), nullptr) << "the first objective's tasks are not run at launch";
}

const Lords ALL{SETHNAR, MORKHAL, TIRZHEL, ASHBARAD, QUTHRAN};
INSTANTIATE_TEST_SUITE_P(
    Rows, VelkhorDespawnTest,
    ::testing::Values(DespawnCase{"FourMissionsDone", {SETHNAR, MORKHAL, TIRZHEL, ASHBARAD}, {}, false, -1,
                                  {SETHNAR, MORKHAL, TIRZHEL, ASHBARAD}, false},
                      DespawnCase{"FiveMissionsDone", ALL, {}, false, -1, ALL, true},
                      DespawnCase{"FiveDoneOneNotPlaced", ALL, {}, false, TIRZHEL, {SETHNAR, MORKHAL, ASHBARAD, QUTHRAN}, false},
                      DespawnCase{"FlagsOutsideTheRoomTest", {}, ALL, false, -1, {}, false},
                      DespawnCase{"FlagsInTheRoomTest", {}, ALL, true, -1, ALL, true}),
    [](const ::testing::TestParamInfo<DespawnCase>& info) { return std::string(info.param.name); });

struct DimCase {
    const char* name;
    Lords absent;
    // Ashbarad's door renderer left out of the task.
    bool noAshbaradDoor;
};

class VelkhorDimTest : public VelkhorRoomTest, public ::testing::WithParamInterface<DimCase> {};

// What is tested: the final tomb before its opening cutscene, one case per row of absent lords.
// Actions: the absent lords leave as the room test's defeated flags say; the room's
// after-initialisation task runs.
// Expected: an absent lord's door has its emission at 0 and its banners hidden; a present lord's
// part is untouched; with Ashbarad absent (and its door set) its pillars have 0 health but stay in
// the room, without dying; with no lord at all the opening cutscene is dropped.
TEST_P(VelkhorDimTest, AbsentLordsPartsGoDarkAndNoLordDropsTheOpening)
{
    const DimCase& row = GetParam();
    DungeonManager::testMod = DungeonManager::TEST_MOD::ROOM;
    DefeatedFlags(row.absent);
    ASSERT_FALSE(HasFatalFailure());
    Despawn();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Present().size(), 5u - row.absent.size());
    const auto before = Before();
    ASSERT_NE(before, nullptr) << "the room's after-initialisation task";
    const float lit = before->doorSethnar->GetMaterial()->GetFloat(TaskVelkhorBeforeTimeline::EMISSION_INTENSITY);
    ASSERT_GT(lit, 0.0f) << "the doors start lit";
    if (row.noAshbaradDoor) before->doorAshbarad = nullptr;
    ASSERT_NE(room->timelineStart.Get(), nullptr);

    RunHook(before);
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        int lord;
        TaskVelkhorBeforeTimeline::Door door;
        TaskVelkhorBeforeTimeline::Objects hide;
    } parts[] = {{SETHNAR, before->doorSethnar, before->sethnarObjectsToHide},
                 {MORKHAL, before->doorMorkhal, before->morkhalObjectsToHide},
                 {ASHBARAD, before->doorAshbarad, before->ashbaradObjectsToHide},
                 {QUTHRAN, before->doorQuthran, before->quthranObjectsToHide}};
    for (const auto& part : parts) {
        SCOPED_TRACE(LORD_NAMES[part.lord]);
        const bool dark = row.absent.count(part.lord) > 0 && !(part.lord == ASHBARAD && row.noAshbaradDoor);
        if (part.door.Get()) {
            EXPECT_EQ(part.door->GetMaterial()->GetFloat(TaskVelkhorBeforeTimeline::EMISSION_INTENSITY), dark ? 0.0f : lit);
        }
        ASSERT_TRUE(part.hide.has_value());
        for (const auto& object : *part.hide) {
            ASSERT_NE(object.Get(), nullptr);
            EXPECT_EQ(object->ActiveSelf(), !dark) << object->Name();
        }
    }
    const bool pillarsOff = row.absent.count(ASHBARAD) > 0 && !row.noAshbaradDoor;
    for (const auto& pillar : pillars) {
        ASSERT_NE(pillar.Get(), nullptr) << "a pillar stays in the room";
        EXPECT_EQ(pillar->GetLife()->Get(E::EntityLife::TYPE::HEALTH) == 0, pillarsOff);
        EXPECT_TRUE(pillar->Get()->GetGameObject()->ActiveSelf()) << "no death handling";
    }
    EXPECT_EQ(room->timelineStart.Get() == nullptr, row.absent.size() == 5u);
}

INSTANTIATE_TEST_SUITE_P(Rows, VelkhorDimTest,
                         ::testing::Values(DimCase{"AllPresent", {}, false}, DimCase{"SethnarAndAshbaradAbsent", {SETHNAR, ASHBARAD}, false},
                                           DimCase{"AshbaradAbsentWithoutItsDoor", {ASHBARAD}, true},
                                           DimCase{"NoLordLeft", ALL, false}),
                         [](const ::testing::TestParamInfo<DimCase>& info) { return std::string(info.param.name); });

// What is tested: the final tomb after its opening cutscene with a lord still present.
// Actions: four lords beaten in the campaign; the launch's despawn, then the after-cutscene task.
// Expected: Quthran alone stands; nothing is queued and no overlord wakes.
TEST_F(VelkhorRoomTest, WithALordLeftTheAfterCutsceneTaskDoesNothing)
{
    MissionsDone({SETHNAR, MORKHAL, TIRZHEL, ASHBARAD});
    Despawn();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Present(), (Lords{QUTHRAN}));
    lanes.Clear();
    ASSERT_NE(room->afterTimelineStart, nullptr);
    RunHook(room->afterTimelineStart);
    EXPECT_TRUE(lanes.All().empty());
    EXPECT_EQ(Search::GetNodeLordVelkhor(), nullptr);
}

// What is tested: the final tomb with all five lords beaten, from the launch's despawn to the
// overlord's awakening.
// Actions: the five missions done; the room's despawn, after-initialisation and after-cutscene
// tasks run in the launch's order, the timeline played out.
// Expected: the opening cutscene is dropped; the awakening queues, in order, the 5 s wait, the
// cinematic mode on, the 9 s wait, the camera on the walk's end, the snap turn, the blink-shift out
// then in, the walk; the overlord stands on the grid at the walk's last point and has joined the
// turn order; the cinematic mode is off again.
TEST_F(VelkhorRoomTest, WithFiveLordsBeatenTheOverlordWakesWalksAndJoinsTheOrder)
{
    MissionsDone(ALL);
    Despawn();
    ASSERT_FALSE(HasFatalFailure());
    RunHook(room->taskAfterInitialization);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(room->timelineStart.Get(), nullptr) << "no opening cutscene without a lord";

    const auto& tasks = Objectives().front()->tasks;
    ASSERT_TRUE(tasks && tasks->size() == 1u);
    const auto awakening = std::dynamic_pointer_cast<Cindral::Dungeon::Battle::Tasks::TaskVelkhorAwakening>(tasks->front());
    ASSERT_NE(awakening, nullptr);
    const std::vector<glm::vec3> walk = awakening->GetPath();
    ASSERT_EQ(walk.size(), 3u);

    lanes.Clear();
    auto after = std::dynamic_pointer_cast<Cindral::Dungeon::Blackbox::Tasks::ITask>(room->afterTimelineStart);
    after->Reset();
    ASSERT_TRUE(lanes.Run(*app, after, 3000));
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 1200));

    // The awakening's own steps in the order they were queued, with what tells them apart.
    std::vector<std::string> order;
    for (const auto& entry : lanes.All()) {
        const Cindral::Dungeon::Blackbox::Steps::IStep* step = entry.step.get();
        if (const auto* wait = dynamic_cast<const Cindral::Dungeon::Blackbox::Steps::StepWait*>(step)) {
            order.push_back("wait " + LaneReader::Number(wait->GetSeconds()));
        } else if (const auto* shader = dynamic_cast<const Cindral::Dungeon::Blackbox::Steps::StepShaderGlobalFloat*>(step)) {
            order.push_back(shader->GetPropertyName() + " " + LaneReader::Number(shader->GetValue()));
        } else if (const auto* blink = dynamic_cast<const Cindral::Dungeon::Timelines::StepNodeVexilsBlinkShifting*>(step)) {
            order.push_back("blink " + LaneReader::Number(blink->GetDuration()) + " to " + LaneReader::Number(blink->GetTargetValue()) +
                            (blink->GetSound() ? " with sound" : ""));
        } else if (entry.kind == "StepCameraCenter") {
            order.push_back(std::string("camera ") + entry.arguments + (entry.instant ? " instant" : ""));
        } else if (entry.kind == "StepINodeLookAt" || entry.kind == "StepINodeMove" || entry.kind == "StepINodeAnimateState" ||
                   entry.kind == "StepGameObjectTeleport" || entry.kind == "StepPlayableDirectorPlay") {
            order.push_back(entry.kind + (entry.instant ? " instant" : ""));
        }
    }
    const std::string end = LaneReader::Vector(walk.back());
    EXPECT_EQ(order, (std::vector<std::string>{"wait 5", "CinematicMode 1", "StepPlayableDirectorPlay instant", "wait 9",
                                               "camera " + end + " tolerance 1 speed 10 instant", "StepINodeLookAt instant",
                                               "blink -1 to 0 with sound", "StepGameObjectTeleport", "blink 1 to 1 with sound",
                                               "StepINodeAnimateState instant", "StepINodeMove", "StepINodeAnimateState instant",
                                               "CinematicMode 0"}));

    E::NodeVexilLordVelkhor* velkhor = Search::GetNodeLordVelkhor();
    ASSERT_NE(velkhor, nullptr) << "the overlord woke";
    ASSERT_NE(velkhor->GetGridNode(), nullptr);
    EXPECT_NEAR(glm::length(velkhor->GetGridNode()->Position() - walk.back()), 0.0f, 1.0f) << "its grid place is the walk's end";
    EXPECT_FALSE(turnManager->GetTurnEntities(velkhor).empty()) << "it joined the turn order";
    EXPECT_EQ(Brasswick::Engine::ShaderGlobals::GetGlobalFloat("CinematicMode"), 0.0f);
}

// The battle's screens by name, "+" before those drawn (active with every parent), "-" before the
// others; the cinematic letterbox left out.
std::vector<std::string> Screens()
{
    using Cindral::Dungeon::UI::UIManager;
    std::vector<std::string> screens;
    auto* row = UIManager::GetUI<Cindral::Dungeon::UI::UICharacters>();
    Brasswick::Engine::GameObject* root = row ? row->GetGameObject()->Parent() : nullptr;
    if (!root) return {"(no screens)"};
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        const Brasswick::Engine::GameObject* screen = root->GetChild(i);
        // The letterbox is read on its own: it is drawn only while a cutscene plays.
        if (screen->Name() == "Cinematic") continue;
        screens.push_back((screen->ActiveInHierarchy() ? "+" : "-") + screen->Name());
    }
    return screens;
}

// What is tested: the battle's screens once the overlord has woken.
// Actions: the battle shown as its launch shows it (the battle screen, the turn order and the
//   party row up); the five lords beaten; the room's despawn, after-initialisation and
//   after-cutscene tasks, the timeline played out and the letterbox let close; photographed.
// Expected: every screen drawn before the awakening is drawn again (the party row and the turn
//   order among them) and none more; the letterbox is gone and the cinematic mode is off;
//   velkhor-awakening-headless.png written.
TEST_F(VelkhorRoomTest, AfterTheAwakeningEveryScreenShownBeforeIsBack)
{
    using Cindral::Dungeon::UI::UIManager;
    MissionsDone(ALL);
    Despawn();
    ASSERT_FALSE(HasFatalFailure());
    RunHook(room->taskAfterInitialization);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunToEnd(std::make_shared<OneActionTask>(std::make_shared<Cindral::Dungeon::Battle::Actions::ActionBattleShow>())));
    auto* row = UIManager::GetUI<Cindral::Dungeon::UI::UICharacters>();
    auto* order = UIManager::GetUI<Cindral::Dungeon::UI::UITurnEntities>();
    ASSERT_TRUE(row && order);
    row->Show();
    order->Show();
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 600));
    const std::vector<std::string> before = Screens();
    ASSERT_NE(std::find(before.begin(), before.end(), "+Characters"), before.end()) << ::testing::PrintToString(before);

    auto awake = std::dynamic_pointer_cast<Cindral::Dungeon::Blackbox::Tasks::ITask>(room->afterTimelineStart);
    ASSERT_NE(awake, nullptr);
    awake->Reset();
    ASSERT_TRUE(lanes.Run(*app, awake, 3000));
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 1200));
    ASSERT_NE(Search::GetNodeLordVelkhor(), nullptr) << "the overlord woke";
    auto* letterbox = UIManager::GetUI<Cindral::Dungeon::UI::UICinematic>();
    ASSERT_NE(letterbox, nullptr);
    EXPECT_TRUE(TickUntil([&] { return !letterbox->GetGameObject()->ActiveInHierarchy(); }, 120)) << "the letterbox closes";
    const std::vector<std::string> after = Screens();
    ASSERT_EQ(after.size(), before.size());
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] != before[i]) changed.push_back(before[i] + " -> " + after[i]);
    }
    EXPECT_TRUE(changed.empty()) << ::testing::PrintToString(changed);
    EXPECT_TRUE(row->IsShown()) << "the party row";
    EXPECT_EQ(Brasswick::Engine::ShaderGlobals::GetGlobalFloat("CinematicMode"), 0.0f);
    Capture("velkhor-awakening-headless.png");
}

struct MissingPartCase {
    const char* name;
    // The room field the content left out.
    const char* field;
};

class VelkhorMissingPartTest : public VelkhorRoomTest, public ::testing::WithParamInterface<MissingPartCase> {};

// What is tested: an overlord room whose content lacks its awakening cutscene or its walk.
// Actions: the five lords beaten; the part taken away; the room's despawn and after-cutscene task.
// Expected: one error naming the room and the field; no cinematic is shown, yet the overlord
// wakes where it would have risen (the room's place without a walk) and joins the turn order.
TEST_P(VelkhorMissingPartTest, TheOverlordJoinsWithoutTheShowAndTheErrorNamesTheField)
{
    const MissingPartCase& row = GetParam();
    MissionsDone(ALL);
    Despawn();
    ASSERT_FALSE(HasFatalFailure());
    const auto awakening = std::dynamic_pointer_cast<Cindral::Dungeon::Battle::Tasks::TaskVelkhorAwakening>(
        Objectives().front()->tasks->front());
    ASSERT_NE(awakening, nullptr);
    glm::vec3 spawn = awakening->GetPath().front();
    if (std::string(row.field) == "walkPath") {
        awakening->walkPath.clear();
        spawn = room->GetGameObject()->GetTransform().Position();
    } else {
        room->timelineVelkhorAwake = nullptr;
    }
    log.entries.clear();
    lanes.Clear();
    auto after = std::dynamic_pointer_cast<Cindral::Dungeon::Blackbox::Tasks::ITask>(room->afterTimelineStart);
    after->Reset();
    ASSERT_TRUE(lanes.Run(*app, after, 600));

    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Velkhor_Boss", row.field}), 1);
    EXPECT_TRUE(lanes.Of<Cindral::Dungeon::Blackbox::Steps::StepShaderGlobalFloat>().empty()) << "no cinematic";
    E::NodeVexilLordVelkhor* velkhor = Search::GetNodeLordVelkhor();
    ASSERT_NE(velkhor, nullptr);
    ASSERT_NE(velkhor->GetGridNode(), nullptr);
    EXPECT_LT(glm::length(velkhor->GetGridNode()->Position() - spawn), 1.0f);
    EXPECT_FALSE(turnManager->GetTurnEntities(velkhor).empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, VelkhorMissingPartTest,
                         ::testing::Values(MissingPartCase{"NoCutscene", "timelineVelkhorAwake"},
                                           MissingPartCase{"NoWalk", "walkPath"}),
                         [](const ::testing::TestParamInfo<MissingPartCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace VelkhorRoomTests
