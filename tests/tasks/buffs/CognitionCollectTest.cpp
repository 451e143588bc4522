// Cognition collection: a source's state and bar, trying a collection by every player unit in
// reach, one collection by each kind of collector (or by none, for a side), and a side's gain
// held to the gauge.

#include "CognitionCollectFixture.h"

#include "blackbox/StepWait.h"
#include "entities/CognitionGauge.h"
#include "entities/StoryLibrary.h"
#include "framework/Libraries/VFXLibrary.h"
#include "platform/core/Log.h"
#include "tasks/battle/ActionNodePlayerTacticalPointGain.h"
#include "tasks/buffs/TaskINodeTacticalPointBattleEnd.h"
#include "tasks/buffs/TaskINodeTacticalPointInit.h"
#include "tasks/buffs/TaskINodeTacticalPointRefresh.h"
#include "tasks/buffs/TaskINodeTacticalPointTryCollect.h"
#include "tasks/buffs/TaskNodePlayerTacticalPointAdd.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace CognitionTests;
using Brasswick::Engine::LogType;
using Texts = std::vector<std::string>;
using Buffs::Tasks::TaskNodePlayerTacticalPointAdd;

constexpr float kLit = 1.0f;
constexpr float kDark = 0.0f;
const std::string kGainText = "+3 cognition (1, 0.611765, 0.192157, 1)";

class CognitionCollectTest : public CognitionCollectFixture {};

// What is tested: the refresh, init and battle-end tasks on a pylon that can or cannot be
// collected from.
// Actions: bring the pylon to the row's points and activity, run the task, play its steps.
// Expected: the pylon lit with its bar showing its points, or dark with the bar hidden; init
// without bar; battle end resets (by the pylon's own rule), then switches it off.
TEST_F(CognitionCollectTest, StateTasksFollowWhetherTheSourceCanBeCollected)
{
    using Make = std::function<std::shared_ptr<Blackbox::Tasks::ITask>(Entities::INodeTacticalPointCollectable*)>;
    const Make refresh = [](auto* c) { return std::make_shared<Buffs::Tasks::TaskINodeTacticalPointRefresh>(c); };
    const Make init = [](auto* c) { return std::make_shared<Buffs::Tasks::TaskINodeTacticalPointInit>(c); };
    const Make end = [](auto* c) { return std::make_shared<Buffs::Tasks::TaskINodeTacticalPointBattleEnd>(c); };
    const struct {
        const char* name;
        int points;
        bool active;
        Make make;
        float glow;
        Texts bars;
        bool reset = false;
    } cases[] = {
        {"refresh, points", 5, true, refresh, kLit, {"StepHUDTacticalPointBarShow Pylon 5"}},
        {"refresh, empty", 0, true, refresh, kDark, {"StepHUDTacticalPointBarHide Pylon"}},
        {"refresh, inactive", 5, false, refresh, kDark, {"StepHUDTacticalPointBarHide Pylon"}},
        {"init, points", 3, true, init, kLit, {}},
        {"init, empty", 0, true, init, kDark, {}},
        {"battle end", 2, true, end, kDark, {}, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        pylon->SetTacticalPoint(row.points);
        pylon->SetActive(row.active);
        // What the pylon's own reset makes of the same state.
        auto* twin = RoomObjects::Store(*scene, "Twin", row.points);
        twin->Reset();
        StandInCalls::Clear();
        lanes.Clear();
        Dim(*pylon);
        RunAndPlay(row.make(pylon));
        EXPECT_EQ(Glow(*pylon), row.glow);
        EXPECT_EQ(lanes.TextsOf(MarkStepText::kCognitionBars), row.bars);
        EXPECT_EQ(pylon->GetTacticalPoint(), row.reset ? twin->GetTacticalPoint() : row.points);
    }
}

// What is tested: trying a collection with two commanders beside a pylon of 5 and a gauge room
// of 3, the drudge beside it too; then on a pylon switched off.
// Actions: run the try task twice.
// Expected: the first commander in the side's order takes 3 (its event, its count), the second
// gets nothing and the drudge is never asked; a pylon that cannot be collected from gives no
// collection, no event and no step.
TEST_F(CognitionCollectTest, TryingLetsEachCommanderInReachTakeWhatIsLeft)
{
    UseSave(10);
    Points(side) = 7;
    ContentUnits::Place(*drudge, grid->GetNode(5, 5));
    RunAndPlay(std::make_shared<Buffs::Tasks::TaskINodeTacticalPointTryCollect>(pylon));
    EXPECT_EQ(Notes({"OnCognitionCollected"}), (Texts{"OnCognitionCollected Aldren Pylon 3"}));
    EXPECT_EQ(pylon->GetTacticalPoint(), 2);
    EXPECT_EQ(Points(side), 10);
    EXPECT_EQ(commander->GetNbCollect(), 3);
    EXPECT_EQ(second->GetNbCollect(), 0);

    pylon->SetActive(false);
    Points(side) = 0;
    StandInCalls::Clear();
    lanes.Clear();
    RunAndPlay(std::make_shared<Buffs::Tasks::TaskINodeTacticalPointTryCollect>(pylon));
    EXPECT_EQ(Notes({"OnCognitionCollected"}), Texts{});
    EXPECT_TRUE(lanes.All().empty());
    EXPECT_EQ(pylon->GetTacticalPoint(), 2);
}

// What is tested: one collection of 3 from the pylon of 5 by each kind of collector, and by a
// side without collector, with a gauge of 10 at 7 and every tutorial still to show.
// Actions: for each row, fresh points and save, run the collection and play its steps.
// Expected: the row's tutorials and statistics event in order, its steps on the default lane in
// order, the points moved (or not) and the warnings.
TEST_F(CognitionCollectTest, EachCollectorKindTakesItsOwnPath)
{
    const std::string archive = "TutorialPopup Story/TutoBattleCollectArchive";
    const std::string gauge = "TutorialPopup Story/TutoBattleCognitionGauge";
    const std::string vfx = "StepVFXPlay cognitionExtractionAlone at " + Center();
    const std::string text = "StepHUDINodeTextInfoShow Pylon 1.3 | 3: " + kGainText;
    const std::string gain = "StepUICognitionPointsGain Player_Cindral side 3";
    const std::string bar = "StepHUDTacticalPointBarShow Pylon 2";
    const auto turnOf = [&](const std::string& who) {
        return Texts{"StepWait 0.2", "StepINodeLookAt " + who + " " + Center() + " 500 Linear",
                     "StepINodeAnimateState " + who + " Interract", "StepWait 0.5"};
    };
    const auto join = [](Texts a, const Texts& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Texts atCollector = {vfx + " towards " + Center(), "StepWait 1.3", text, gain, bar};
    const Texts atCollectorInstant = {vfx + " towards " + Center(), text, gain, bar};
    using Make = std::function<std::shared_ptr<TaskINodeTacticalPointCollect>()>;
    struct Row {
        const char* name;
        Make make;
        Texts notes;
        Texts steps;
        int pylonAfter;
        int sideAfter;
        int warnings;
    };
    const Row cases[] = {
        {"side", [this] { return std::make_shared<TaskINodeTacticalPointCollect>(pylon, side, 3); },
         {gauge}, {vfx, text, "StepWait 1.3", gain, bar}, 2, 10, 0},
        {"side, instant: the wait stays",
         [this] {
             auto task = std::make_shared<TaskINodeTacticalPointCollect>(pylon, side, 3);
             task->SetInstant();
             return task;
         },
         {gauge}, {vfx, text, "StepWait 1.3", gain, bar}, 2, 10, 0},
        {"side, no cognition added",
         [this] {
             auto task = std::make_shared<TaskINodeTacticalPointCollect>(pylon, side, 3);
             task->DoNotAddCognition();
             return task;
         },
         {}, {vfx, text, "StepWait 1.3", bar}, 2, 7, 0},
        {"commander",
         [this] {
             return std::make_shared<TaskINodeTacticalPointCollect>(pylon, static_cast<Entities::INodeHacker*>(commander), 3);
         },
         {archive, "OnCognitionCollected Aldren Pylon 3", gauge},
         join(turnOf("Aldren"), atCollector), 2, 10, 0},
        {"commander, instant",
         [this] {
             auto task =
                 std::make_shared<TaskINodeTacticalPointCollect>(pylon, static_cast<Entities::INodeHacker*>(commander), 3);
             task->SetInstant();
             return task;
         },
         {archive, "OnCognitionCollected Aldren Pylon 3", gauge}, atCollectorInstant, 2, 10, 0},
        {"sect commander",
         [this] { return std::make_shared<TaskINodeTacticalPointCollect>(pylon, sect, 3); }, {gauge},
         join(turnOf("Sect"), atCollector), 2, 10, 0},
        {"drone: in its owner's name",
         [this] { return std::make_shared<TaskINodeTacticalPointCollect>(pylon, drone, 3); },
         {"OnCognitionCollected Aldren Pylon 3", gauge}, atCollector, 2, 10, 0},
        {"drone without owner",
         [this] {
             drone->GetNodeOrbdroneData()->Owner(nullptr);
             return std::make_shared<TaskINodeTacticalPointCollect>(pylon, drone, 3);
         },
         {}, {}, 5, 7, 1},
        {"drudge: no collecting kind",
         [this] { return std::make_shared<TaskINodeTacticalPointCollect>(pylon, drudge, 3); }, {},
         {}, 5, 7, 1},
        {"no collector",
         [this] {
             return std::make_shared<TaskINodeTacticalPointCollect>(pylon, static_cast<Entities::INodeHacker*>(nullptr), 3);
         },
         {}, {}, 5, 7, 1},
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(row.name);
        UseSave(10);
        Points(side) = 7;
        pylon->SetTacticalPoint(5);
        drone->GetNodeOrbdroneData()->Owner(commander);
        auto task = row.make();
        StandInCalls::Clear();
        lanes.Clear();
        log->entries.clear();
        RunAndPlay(task);
        EXPECT_EQ(Notes({"TutorialPopup", "OnCognitionCollected"}), row.notes);
        // Each tutorial noted shows its popup; the popup's own steps are told in its tests.
        Texts steps = lanes.Texts(LAYER::DEFAULT);
        const auto popups = std::count(steps.begin(), steps.end(), "StepUITutorialPopup");
        EXPECT_EQ(popups, static_cast<long>(std::count_if(row.notes.begin(), row.notes.end(), [](const std::string& note) {
                      return note.rfind("TutorialPopup", 0) == 0;
                  })));
        steps.erase(std::remove(steps.begin(), steps.end(), "StepUITutorialPopup"), steps.end());
        EXPECT_EQ(steps, row.steps);
        EXPECT_EQ(lanes.All().size(), row.steps.size() + popups) << "every step on the task's own lane";
        EXPECT_EQ(pylon->GetTacticalPoint(), row.pylonAfter);
        EXPECT_EQ(Points(side), row.sideAfter);
        EXPECT_EQ(log->Count(LogType::Warning, {"TaskINodeTacticalPointCollect"}), row.warnings);
        EXPECT_EQ(log->Count(LogType::Error), 0);
    }
}

// What is tested: the extraction effect is scaled by the source's size multiplier; a collection
// that takes the last points switches the source off and hides its bar.
// Actions: a commander collects all 5 points of the pylon, instantly.
// Expected: the effect at scale 1 x the multiplier, the pylon dark, its bar hidden.
TEST_F(CognitionCollectTest, ALastCollectionSwitchesTheSourceOff)
{
    UseSave(10);
    Points(side) = 0;
    auto task = std::make_shared<TaskINodeTacticalPointCollect>(pylon, static_cast<Entities::INodeHacker*>(commander), 5);
    task->SetInstant();
    RunAndPlay(task);
    const auto effects = lanes.Of<Blackbox::Steps::StepVFXPlay<Effects::VFX>>();
    ASSERT_EQ(effects.size(), 1u);
    const Effects::VFX* effect = effects.front().As<Blackbox::Steps::StepVFXPlay<Effects::VFX>>()->GetVfx();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetGameObject()->GetTransform().LocalScale(), glm::vec3(pylon->GetVfxCollectSizeMultiplier()));
    EXPECT_EQ(pylon->GetTacticalPoint(), 0);
    EXPECT_EQ(Points(side), 5);
    EXPECT_EQ(Glow(*pylon), kDark);
    EXPECT_EQ(lanes.TextsOf(MarkStepText::kCognitionBars), (Texts{"StepHUDTacticalPointBarHide Pylon"}));
}

// What is tested: a missing effect template or tutorial dialog, and no save at all.
// Actions: a commander collects 3 with the library's effect and archive dialog taken away; then
// again without any save.
// Expected: no effect and no archive popup, one warning each, the points still move; without a
// save no popup at all and the gauge of the configuration's base size.
TEST_F(CognitionCollectTest, MissingContentOrSaveLeavesOutOnlyWhatItWouldShow)
{
    auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
    auto* story = Entities::StoryLibrary::Instance();
    ASSERT_TRUE(effects && story);
    const std::string keptEffect = effects->cognitionExtractionAlone;
    const auto keptDialog = story->tutoBattleCollectArchive;
    effects->cognitionExtractionAlone.clear();
    story->tutoBattleCollectArchive = nullptr;
    UseSave(10);
    Points(side) = 7;
    RunAndPlay(std::make_shared<TaskINodeTacticalPointCollect>(pylon, static_cast<Entities::INodeHacker*>(commander), 3));
    effects->cognitionExtractionAlone = keptEffect;
    story->tutoBattleCollectArchive = keptDialog;
    EXPECT_TRUE(lanes.Of<Blackbox::Steps::StepVFXPlay<Effects::VFX>>().empty());
    EXPECT_EQ(log->Count(LogType::Warning, {"cognitionExtractionAlone"}), 1);
    EXPECT_EQ(log->Count(LogType::Warning, {"tutoBattleCollectArchive"}), 1);
    EXPECT_EQ(Notes({"TutorialPopup"}), Texts{"TutorialPopup Story/TutoBattleCognitionGauge"});
    EXPECT_EQ(Points(side), 10);

    Cindral::Saves::SaveManager::Unload();
    const int size = Entities::CognitionGauge::GetSize();
    Points(side) = size - 1;
    pylon->SetTacticalPoint(5);
    StandInCalls::Clear();
    RunAndPlay(std::make_shared<TaskINodeTacticalPointCollect>(pylon, static_cast<Entities::INodeHacker*>(commander), 3));
    EXPECT_EQ(Notes({"TutorialPopup"}), Texts{});
    EXPECT_EQ(Points(side), size) << "held to the base size of the configuration";
}

// What is tested: a side's gain through the add task.
// Actions: the player's side with a gauge of 10 at 8 gains 5, twice; the enemy side gains 5;
// with no side nothing.
// Expected: the player's side gains 2 and is full, the gauge tutorial once; the enemy's gain is
// not held to the player's room; a missing side warns.
TEST_F(CognitionCollectTest, AGainIsHeldToTheGaugeRoomForThePlayerSideOnly)
{
    UseSave(10);
    Points(side) = 8;
    RunAndPlay(std::make_shared<TaskNodePlayerTacticalPointAdd>(side, 5));
    EXPECT_EQ(Points(side), 10);
    EXPECT_EQ(lanes.Texts(), (Texts{"StepUICognitionPointsGain Player_Cindral side 2", "StepUITutorialPopup"}))
        << "then the full gauge's tutorial";
    RunAndPlay(std::make_shared<TaskNodePlayerTacticalPointAdd>(side, 5));
    EXPECT_EQ(Notes({"TutorialPopup"}), Texts{"TutorialPopup Story/TutoBattleCognitionGauge"}) << "shown once";

    Entities::NodePlayer* enemy = Side(vexil);
    Points(enemy) = 0;
    Battle::Actions::ActionNodePlayerTacticalPointGain enemyGain(enemy, 5);
    EXPECT_EQ(enemyGain.GetGain(), 5);
    Battle::Actions::ActionNodePlayerTacticalPointGain full(side, 5);
    EXPECT_EQ(full.GetGain(), 0) << "worked out when built";

    log->entries.clear();
    RunAndPlay(std::make_shared<TaskNodePlayerTacticalPointAdd>(nullptr, 5));
    EXPECT_EQ(log->Count(LogType::Warning, {"TaskNodePlayerTacticalPointAdd"}), 1);
}

} // namespace
