#include "../unitturn/SkillTaskBaseFixture.h"

#include "support/LogCapture.h"
#include "support/TimelineRecorder.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepWait.h"
#include "blackbox/Task.h"
#include "blackbox/Timeline.h"
#include "entities/AreaTrigger.h"
#include "entities/AreaTriggerData.h"
#include "entities/ColorConstant.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodeVexilLordVelkhor.h"
#include "entities/VexilLordVelkhor.h"
#include "entities/VexilLordVelkhorDataBase.h"
#include "entities/VexilWarriorDataBase.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"
#include "helpers/NodeName.h"
#include "hub/ObjectiveBattleData.h"
#include "hub/ObjectiveDestroyOthrin.h"
#include "hub/ObjectiveGoToPosition.h"
#include "hub/ObjectiveGoToPositionAllUnits.h"
#include "hub/ObjectiveKillAllEnemies.h"
#include "hub/ObjectiveKillVelkhor.h"
#include "hub/ObjectiveScanDestroyOthrin.h"
#include "hub/ObjectiveSurvive.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITaskTriggerable.h"
#include "tasks/battle/TaskBattleObjectiveGoToPositionAllUnitsLoad.h"
#include "tasks/battle/TaskBattleObjectiveGoToPositionAllUnitsStart.h"
#include "tasks/battle/TaskBattleObjectiveGoToPositionLoad.h"
#include "tasks/battle/TaskBattleObjectiveGoToPositionStart.h"
#include "tasks/battle/TaskBattleObjectivesCheck.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "timelines/StepCameraCenterViewPointsEnd.h"
#include "timelines/StepCameraCenterViewPointsStart.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepHUDLineDraw.h"
#include "timelines/StepHUDLineHide.h"
#include "timelines/StepHUDShapeHide.h"
#include "timelines/StepHUDTextInfoAdd.h"
#include "timelines/StepHUDTextInfoRemove.h"
#include "timelines/StepUIObjectiveTitleShow.h"
#include "timelines/StepUIObjectivesRefreshBattle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Battle::Tasks::TaskBattleObjectivesCheck;
using Cindral::Hub::ObjectiveBattle;
using Strings = std::vector<std::string>;
using STATE = ObjectiveBattle::STATE;
namespace Steps = Cindral::Dungeon::Blackbox::Steps;
namespace Timelines = Cindral::Dungeon::Timelines;

std::string Num(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// A task a room hands an objective to run once it is met: it notes its run, the resets it had
// and whether the timeline was empty by then.
class NotingTriggerable : public Cindral::Dungeon::Blackbox::Tasks::Task,
                          public Cindral::Dungeon::Battle::Tasks::ITaskTriggerable {
public:
    explicit NotingTriggerable(std::string name) : name(std::move(name)) {}
    void Reset() override
    {
        ++resets;
        Task::Reset();
    }
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        StandInCalls::Note(name + " resets " + std::to_string(resets) + " timeline " +
                           (BlackboxManager::GetTimeline()->IsEmpty() ? "empty" : "busy"));
        co_return;
    }

    std::string name;
    int resets = 0;
};

// The test battle room with one objective of each kind laid over the grid battle: its template
// becomes the battle room's, its zones stand on grid cells (the gate on two, the exit on one),
// and each zone's cell list starts stale.
class ObjectiveTasksTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        turnManager = manager->GetGameObject()->AddComponent<Cindral::Dungeon::Battle::TurnManager>();
        ASSERT_EQ(BattleManager::turnManager, turnManager);
        std::string error;
        Brasswick::Engine::Scene* objectives =
            app->Scenes().LoadScene("TestObjectiveRoom", Brasswick::Engine::LoadSceneMode::Additive, &error);
        ASSERT_NE(objectives, nullptr) << error;
        roomObject = objectives->GetRootGameObjects().front();
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*roomObject);
        layout = roomObject->GetComponentInChildren<Cindral::Dungeon::Exploration::RoomTemplate>(true);
        ASSERT_NE(layout, nullptr);
        ASSERT_EQ(layout->data.objectives.size(), 7u);
        previousTemplate = room->roomTemplate;
        room->roomTemplate = layout;
        gate = Zone("Layout/Zones/Gate", {{10, 4}, {11, 4}});
        exit = Zone("Layout/Zones/Exit", {{20, 6}});
        ASSERT_TRUE(gate && exit);
        Brasswick::Engine::Log::SetEnabled(true);
        StandInCalls::Clear();
    }
    void TearDown() override
    {
        if (room) room->roomTemplate = previousTemplate;
        BattleManager::turnManager = nullptr;
        SkillTaskBaseFixture::TearDown();
    }

    Cindral::Dungeon::Entities::AreaTrigger* Zone(const char* path, const std::vector<std::pair<int, int>>& cells)
    {
        Brasswick::Engine::GameObject* found = roomObject->FindChild(path);
        auto* zone = found ? found->GetComponent<Cindral::Dungeon::Entities::AreaTrigger>() : nullptr;
        if (!zone) return nullptr;
        std::vector<glm::vec3> coordinates;
        for (const auto& [x, z] : cells) coordinates.push_back(grid->GetNode(x, z)->Position());
        const glm::vec3 base = grid->GetNode(15, 5)->Position();
        zone->GetAreaTriggerData()->Setup(coordinates, base);
        zone->SetPosition(base);
        zone->GetGridNodes() = {Stale()};
        return zone;
    }
    Grids::GridNode* Stale() const { return grid->GetNode(0, 0); }
    std::vector<Grids::GridNode*> Cells(const std::vector<std::pair<int, int>>& cells) const
    {
        std::vector<Grids::GridNode*> found;
        for (const auto& [x, z] : cells) found.push_back(grid->GetNode(x, z));
        return found;
    }

    template <class T>
    std::shared_ptr<T> Kind() const
    {
        for (const auto& objective : layout->data.objectives) {
            if (auto kind = std::dynamic_pointer_cast<T>(objective)) return kind;
        }
        return nullptr;
    }
    // The room's objectives replaced by these, in order.
    void Objectives(std::vector<std::shared_ptr<ObjectiveBattle>> list) { layout->data.objectives = std::move(list); }
    Cindral::Dungeon::Entities::NodeVexilProps* Prop(const char* path) const
    {
        Brasswick::Engine::GameObject* found = roomObject->FindChild(path);
        return found ? found->GetComponent<Cindral::Dungeon::Entities::NodeVexilProps>() : nullptr;
    }
    static std::string Name(Cindral::Dungeon::Entities::INode* node) { return Cindral::Config::NodeName::Of(node); }

    // One line per step of the default lane as the player would see it; other lanes are kept
    // apart.
    std::string Describe(const TimelineRecorder::Step& step)
    {
        using namespace Timelines;
        auto* raw = step.get();
        if (auto* s = dynamic_cast<StepUIObjectiveTitleShow*>(raw)) {
            titleSteps.push_back(step);
            return "title " + Num(s->GetDuration());
        }
        if (auto* s = dynamic_cast<Steps::StepWait*>(raw)) return "wait " + Num(s->GetSeconds());
        if (auto* s = dynamic_cast<Steps::StepCameraCenter*>(raw)) {
            centres.push_back(s->GetPosition());
            return "centre " + Num(s->GetTolerance());
        }
        if (auto* s = dynamic_cast<Steps::StepCameraCenterViewPointsStart*>(raw)) {
            framed = s->GetPositions();
            return "frame " + std::to_string(s->GetPositions().size()) + " at " + Num(s->GetSpeed());
        }
        if (dynamic_cast<Steps::StepCameraCenterViewPointsEnd*>(raw)) return "frame end";
        if (auto* s = dynamic_cast<StepHUDINodeSelect*>(raw)) return "select " + Name(s->GetNode());
        if (auto* s = dynamic_cast<StepHUDINodeUnSelect*>(raw)) return "unselect " + Name(s->GetNode());
        if (auto* s = dynamic_cast<StepHUDINodeTextInfoShow*>(raw)) {
            textColours.push_back(s->GetColor1());
            return "text " + s->GetNodeName() + " " + Num(s->GetDuration()) + " [" + s->GetLine1() + "] [" + s->GetLine2() + "]";
        }
        if (auto* s = dynamic_cast<StepHUDINodeTextInfoForceHide*>(raw)) return "text hide " + s->GetNodeName();
        if (auto* s = dynamic_cast<StepHUDTextInfoAdd*>(raw)) {
            labelIds.push_back(s->GetId());
            const bool white = s->GetColor() && *s->GetColor() == Brasswick::Engine::Color{1, 1, 1, 1};
            return "label [" + s->GetLine1() + "] [" + s->GetLine2() + "]" + (white ? " white" : "");
        }
        if (auto* s = dynamic_cast<StepHUDTextInfoRemove*>(raw)) {
            removedIds.push_back(s->GetId());
            return "label remove";
        }
        if (dynamic_cast<StepUIObjectivesRefreshBattle*>(raw)) return "panel";
        // A zone's outline pieces and their hiding are counted apart, not listed.
        if (dynamic_cast<StepHUDLineDraw*>(raw)) {
            ++outlinePieces;
            return {};
        }
        if (dynamic_cast<StepHUDLineHide*>(raw) || dynamic_cast<StepHUDShapeHide*>(raw)) {
            ++outlineHides;
            return {};
        }
        return "other";
    }

    // Runs the task once the timeline has played out what came before, every step of the
    // default lane described in order.
    Strings Play(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task, int frames = 600)
    {
        for (int frame = 0; frame < 2000 && !BlackboxManager::GetTimeline()->IsEmpty(); ++frame) app->Tick();
        Strings lines;
        TimelineRecorder recorder([&](const TimelineRecorder::Step& step, TimelineRecorder::LAYER layer) {
            if (layer != TimelineRecorder::LAYER::DEFAULT) return;
            std::string line = Describe(step);
            if (!line.empty()) lines.push_back(std::move(line));
        });
        EXPECT_TRUE(recorder.Run(*app, std::move(task), frames)) << "the task ends";
        for (int frame = 0; frame < 2000 && !BlackboxManager::GetTimeline()->IsEmpty(); ++frame) app->Tick();
        return lines;
    }
    // The names the objective title banners showed as they played, with their durations
    // ("StepUIObjectiveTitleShow Hold out (3 turns left) 4").
    Strings Titles() const
    {
        Strings shown;
        for (const auto& step : titleSteps) {
            const auto* title = dynamic_cast<const Timelines::StepUIObjectiveTitleShow*>(step.get());
            shown.push_back("StepUIObjectiveTitleShow " + title->GetTitle() + " " + Num(title->GetDuration()));
        }
        return shown;
    }
    std::shared_ptr<TaskBattleObjectivesCheck> Check(bool checkObjective, bool showTitle = false)
    {
        auto check = std::make_shared<TaskBattleObjectivesCheck>(checkObjective);
        if (showTitle) check->ShowTitle();
        return check;
    }

    Cindral::Dungeon::Battle::TurnManager* turnManager = nullptr;
    Brasswick::Engine::GameObject* roomObject = nullptr;
    Cindral::Dungeon::Exploration::RoomTemplate* layout = nullptr;
    Cindral::Dungeon::Exploration::RoomTemplate* previousTemplate = nullptr;
    Cindral::Dungeon::Entities::AreaTrigger* gate = nullptr;
    Cindral::Dungeon::Entities::AreaTrigger* exit = nullptr;
    std::vector<glm::vec3> centres;
    std::vector<glm::vec3> framed;
    std::vector<Brasswick::Engine::Color> textColours;
    std::vector<const void*> labelIds;
    std::vector<const void*> removedIds;
    std::size_t outlinePieces = 0;
    std::size_t outlineHides = 0;
    std::vector<TimelineRecorder::Step> titleSteps;
};

// What is tested: every kind's title, the targets it frames and marks around its banner.
// Actions: run the title task the kind hands out; for kill-all also with a second warrior.
// Expected: the row's steps on the default lane in order: one target centred (tolerance 2), two
//   or more framed at speed 10 and released, zones framed even for one cell inside the marker
//   actions; the banner 4 s then a 4 s wait; the marks taken
//   down in the kind's order; a title without target shows only its banner.
TEST_F(ObjectiveTasksTest, EachKindsTitleFramesAndMarksItsTargetsAroundTheBanner)
{
    Cindral::Dungeon::Entities::INode* pylon = Prop("Layout/Targets/Pylon/Body");
    Cindral::Dungeon::Entities::INode* ward = Prop("Layout/Targets/Ward/Body");
    Cindral::Dungeon::Entities::INode* urn = Prop("Layout/Relics/Urn/Body");
    ASSERT_TRUE(pylon && ward && urn);
    const std::string w = Name(warrior);
    const std::string warriorName = dynamic_cast<Cindral::Dungeon::Entities::INodeDestroyable*>(warrior)->GetName();
    const std::string title = "title 4";
    const std::string zone = "Reach this zone";
    struct Case {
        const char* name;
        std::shared_ptr<ObjectiveBattle> objective;
        std::function<void()> before;
        std::function<Strings()> expected;
        Strings notes;
        std::vector<glm::vec3> framing;
        std::string banner;
    };
    auto destroy = Kind<Cindral::Hub::ObjectiveDestroyOthrin>();
    auto goTo = Kind<Cindral::Hub::ObjectiveGoToPosition>();
    auto allUnits = Kind<Cindral::Hub::ObjectiveGoToPositionAllUnits>();
    auto killAll = Kind<Cindral::Hub::ObjectiveKillAllEnemies>();
    auto lord = Kind<Cindral::Hub::ObjectiveKillVelkhor>();
    auto scan = Kind<Cindral::Hub::ObjectiveScanDestroyOthrin>();
    auto survive = Kind<Cindral::Hub::ObjectiveSurvive>();
    ASSERT_TRUE(destroy && goTo && allUnits && killAll && lord && scan && survive);
    gate->GetGridNodes() = Cells({{10, 4}, {11, 4}});
    exit->GetGridNodes() = Cells({{20, 6}});
    Cindral::Dungeon::Entities::NodeVexilWarrior* second = nullptr;
    Cindral::Dungeon::Entities::NodeVexilLordVelkhor* overlord = nullptr;
    const std::string target = "Target";

    const Case cases[] = {
        {"destroy, two standing", destroy, nullptr,
         [&] {
             return Strings{"frame 2 at 10", "select " + Name(pylon), "label [] [" + target + "] white",
                            "select " + Name(ward), "label [] [" + target + "] white", title, "wait 4",
                            "label remove", "unselect " + Name(pylon), "label remove", "unselect " + Name(ward),
                            "frame end"};
         },
         {}, {pylon->GetCenterPosition(), ward->GetCenterPosition()}, "Destroy the targets (2 left)"},
        {"go to, one zone of two cells", goTo, nullptr,
         [&] {
             return Strings{"label [" + zone + "] [] white", "frame 2 at 10", title, "wait 4", "frame end", "label remove"};
         },
         {},
         {grid->GetNode(10, 4)->Position(), grid->GetNode(11, 4)->Position()}, "Reach the marked zones (1 left)"},
        {"go to, the gate reached: banner only", goTo, [&] { gate->SetIsTriggered(true); },
         [&] { return Strings{title, "wait 4"}; }, {}, {}, "Reach the marked zones (0 left)"},
        {"all units, every zone even when reached", allUnits, nullptr,
         [&] {
             return Strings{"label [Exit] [] white", "label [Exit] [] white", "frame 3 at 10", title,
                            "wait 4", "frame end", "label remove", "label remove"};
         },
         {},
         {grid->GetNode(20, 6)->Position(), grid->GetNode(10, 4)->Position(), grid->GetNode(11, 4)->Position()},
         "Bring every commander to the exit (0 left)"},
        {"kill all, one warrior", killAll, nullptr,
         [&] {
             return Strings{"centre 2",           "text " + w + " -1 [" + warriorName + "] []", "select " + w, title,
                            "wait 4",             "text hide " + w,                             "unselect " + w};
         },
         {}, {}, "Defeat every enemy (1 left)"},
        {"kill all, two warriors", killAll,
         [&] {
             second = units.Spawn<Cindral::Dungeon::Entities::VexilWarrior>(
                 *app, content.Named<Cindral::Dungeon::Entities::VexilWarriorDataBase>("Vexil Warrior"), "Second",
                 grid->GetNode(8, 2), vexil);
             ASSERT_NE(second, nullptr);
         },
         [&] {
             const std::string s = Name(second);
             return Strings{"frame 2 at 10",  "text " + w + " -1 [" + warriorName + "] []", "select " + w,
                            "text " + s + " -1 [" + warriorName + "] []", "select " + s, title, "wait 4",
                            "text hide " + w, "unselect " + w, "text hide " + s, "unselect " + s, "frame end"};
         },
         {}, {}, "Defeat every enemy (2 left)"},
        {"overlord absent: banner only", lord, nullptr, [&] { return Strings{title, "wait 4"}; }, {}, {},
         "Defeat the overlord (0 left)"},
        {"overlord standing", lord,
         [&] {
             overlord = units.Spawn<Cindral::Dungeon::Entities::VexilLordVelkhor>(
                 *app, content.Named<Cindral::Dungeon::Entities::VexilLordVelkhorDataBase>("VexilLordVelkhor_Default"),
                 "Overlord", grid->GetNode(12, 8), vexil);
             ASSERT_NE(overlord, nullptr);
         },
         [&] {
             const std::string o = Name(overlord);
             return Strings{"centre 2", "select " + o, "text " + o + " -1 [] [Target]", title, "wait 4",
                            "text hide " + o, "unselect " + o};
         },
         {}, {}, "Defeat the overlord (1 left)"},
        {"scan, one relic", scan, nullptr,
         [&] {
             return Strings{"centre 2", "select " + Name(urn), "label [] [Scan or destroy the relics (1 left)] white",
                            title, "wait 4", "unselect " + Name(urn), "label remove"};
         },
         {}, {}, "Hold the bridge: 1"},
        {"survive", survive, nullptr, [&] { return Strings{title, "wait 4"}; }, {}, {}, "Hold out (3 turns left)"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        if (row.before) row.before();
        if (HasFatalFailure()) return;
        StandInCalls::Clear();
        titleSteps.clear();
        framed.clear();
        labelIds.clear();
        removedIds.clear();
        outlinePieces = outlineHides = 0;
        const Strings expected = row.expected();
        EXPECT_EQ(Play(row.objective->GetTaskShowTitle()), expected);
        const std::string name(row.name);
        if ((name.rfind("go to", 0) == 0 && name.find("reached") == std::string::npos) || name.rfind("all units", 0) == 0) {
            EXPECT_GT(outlinePieces, 0u) << "the zones to reach are outlined";
            EXPECT_GT(outlineHides, outlinePieces) << "and their outlines hidden again, piece by piece and the shape";
        } else {
            EXPECT_EQ(outlinePieces, 0u);
        }
        EXPECT_EQ(Notes({"ActionBattleObjective"}), row.notes);
        EXPECT_EQ(Titles(), Strings{"StepUIObjectiveTitleShow " + row.banner + " 4"});
        if (!row.framing.empty()) EXPECT_EQ(framed, row.framing);
        EXPECT_EQ(labelIds.size(), removedIds.size());
        for (const void* id : labelIds) EXPECT_NE(std::find(removedIds.begin(), removedIds.end(), id), removedIds.end());
    }
    ASSERT_FALSE(textColours.empty());
    EXPECT_EQ(textColours.front(), Cindral::Dungeon::Entities::ColorConstant::msgActionStandard);
}

// What is tested: the check's start, completion and hand-over.
// Actions: with the overlord objective (met) first and survive next, check without checking;
//   then add a second met objective (all units, with a task to trigger) and check.
// Expected: a check that does not check starts the overlord objective only (no title, no start
//   task, the panel redrawn), never completes it, and a second such check does nothing more; the
//   checking run completes both met objectives in one go, the all-units one with its title and
//   its start task (its zones' cells rebuilt), the overlord's task reset and run once the
//   timeline is empty; survive is started with its title and its turn, and stays current.
TEST_F(ObjectiveTasksTest, ACheckStartsTheCurrentObjectiveAndCompletesEveryMetOneInTurn)
{
    auto lord = Kind<Cindral::Hub::ObjectiveKillVelkhor>();
    auto allUnits = Kind<Cindral::Hub::ObjectiveGoToPositionAllUnits>();
    auto survive = Kind<Cindral::Hub::ObjectiveSurvive>();
    ASSERT_EQ(lord->GetState(), STATE::SUCCESS);
    auto triggered = std::make_shared<NotingTriggerable>("lord task");
    lord->tasks = std::vector<std::shared_ptr<Cindral::Dungeon::Battle::Tasks::ITaskTriggerable>>{triggered};
    Objectives({lord, survive});
    turnManager->CreateTurn();
    turnManager->CreateTurn();

    EXPECT_EQ(Play(Check(false)), (Strings{"panel"}));
    EXPECT_TRUE(lord->Data()->isStarted);
    EXPECT_FALSE(lord->Data()->isCompleted);
    EXPECT_EQ(Play(Check(false, true)), Strings{}) << "already started";
    EXPECT_FALSE(lord->Data()->isCompleted);
    EXPECT_TRUE(Notes({"lord task"}).empty());

    Objectives({lord, allUnits, survive});
    ASSERT_EQ(allUnits->GetState(), STATE::SUCCESS) << "no commander, the drudge stands";
    StandInCalls::Clear();
    titleSteps.clear();
    const Strings lines = Play(Check(true));
    EXPECT_TRUE(lord->Data()->isCompleted);
    EXPECT_TRUE(allUnits->Data()->isStarted && allUnits->Data()->isCompleted);
    EXPECT_TRUE(survive->Data()->isStarted);
    EXPECT_FALSE(survive->Data()->isCompleted);
    EXPECT_EQ(survive->Data()->startFullTurnSurvive, 2);
    EXPECT_EQ(BattleManager::GetObjective(), survive);
    // The title comes before the start task: it frames the zones' cells as they stood (one stale
    // cell each).
    EXPECT_EQ(lines, (Strings{"panel", "label [Exit] [] white", "label [Exit] [] white", "frame 2 at 10", "title 4", "wait 4",
                              "frame end", "label remove", "label remove", "panel", "panel", "title 4", "wait 4", "panel"}));
    // The banner reads the name as it plays: the survive objective counts from its start.
    EXPECT_EQ(Titles(),
              (Strings{"StepUIObjectiveTitleShow Bring every commander to the exit (0 left) 4", "StepUIObjectiveTitleShow Hold out (3 turns left) 4"}));
    EXPECT_EQ(Notes({"lord task"}), (Strings{"lord task resets 1 timeline empty"}));
    EXPECT_EQ(gate->GetGridNodes(), Cells({{10, 4}, {11, 4}})) << "the start task rebuilt the cells";
    EXPECT_EQ(exit->GetGridNodes(), Cells({{20, 6}}));
}

// What is tested: the check with nothing to do, and an empty entry in the room's list.
// Actions: check a room without objectives; then one whose first entry is empty.
// Expected: nothing queued; then a warning naming the entry and the next objective started.
TEST_F(ObjectiveTasksTest, NoObjectiveEndsAtOnceAndAnEmptyEntryIsSkippedWithAWarning)
{
    auto survive = Kind<Cindral::Hub::ObjectiveSurvive>();
    ASSERT_NE(survive, nullptr);
    Objectives({});
    EXPECT_EQ(Play(Check(true, true)), Strings{});

    Objectives({nullptr, survive});
    LogCapture log;
    Brasswick::Engine::Log::SetEnabled(true);
    EXPECT_EQ(Play(Check(true, true)), (Strings{"title 4", "wait 4", "panel"}));
    EXPECT_TRUE(survive->Data()->isStarted);
    EXPECT_GE(log.Count(Brasswick::Engine::LogType::Warning, {"objective 1", "empty"}), 1) << log.Text();
}

// What is tested: a survive objective counts from the turn it started on.
// Actions: start it as the first objective (no start task) or through a checking run on a
//   later turn; go on creating full turns.
// Expected: met once the turn number reaches its start plus 3, not a turn before.
TEST_F(ObjectiveTasksTest, ASurviveObjectiveCountsItsTurnsFromWhereItStarted)
{
    const struct {
        const char* name;
        int startTurn;
        bool checking;
        int metAt;
    } cases[] = {
        {"first objective of the battle", 0, false, 3},
        {"started on turn 2", 2, true, 5},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto survive = std::make_shared<Cindral::Hub::ObjectiveSurvive>();
        survive->nbFullTurn = 3;
        Objectives({survive});
        while (turnManager->GetTurnNumber() < row.startTurn) turnManager->CreateTurn();
        Play(Check(row.checking));
        EXPECT_EQ(survive->Data()->startFullTurnSurvive, row.startTurn);
        while (turnManager->GetTurnNumber() < row.metAt - 1) turnManager->CreateTurn();
        EXPECT_EQ(survive->GetState(), STATE::IN_PROGRESS) << "turn " << turnManager->GetTurnNumber();
        turnManager->CreateTurn();
        EXPECT_EQ(survive->GetState(), STATE::SUCCESS) << "turn " << turnManager->GetTurnNumber();
        turnManager->Clean();
    }
}

// What is tested: the load and start tasks of the positional kinds.
// Actions: with the gate reached or not, run each task over stale cell lists.
// Expected: the go-to tasks rebuild only the zones left to reach; the all-units tasks every
//   zone of their area, reached or not; nothing is queued.
TEST_F(ObjectiveTasksTest, PositionalLoadAndStartTasksRebuildTheirZonesCells)
{
    auto goTo = Kind<Cindral::Hub::ObjectiveGoToPosition>();
    auto allUnits = Kind<Cindral::Hub::ObjectiveGoToPositionAllUnits>();
    ASSERT_TRUE(goTo && allUnits);
    using Make = std::function<std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask>()>;
    namespace BT = Cindral::Dungeon::Battle::Tasks;
    const std::vector<Grids::GridNode*> stale{Stale()};
    const std::vector<Grids::GridNode*> gateCells = Cells({{10, 4}, {11, 4}});
    const std::vector<Grids::GridNode*> exitCells = Cells({{20, 6}});
    const struct {
        const char* name;
        Make make;
        bool gateReached;
        std::vector<Grids::GridNode*> gateAfter;
        std::vector<Grids::GridNode*> exitAfter;
    } cases[] = {
        {"go to load", [&] { return std::make_shared<BT::TaskBattleObjectiveGoToPositionLoad>(goTo); }, false, gateCells, stale},
        {"go to start", [&] { return std::make_shared<BT::TaskBattleObjectiveGoToPositionStart>(goTo); }, false, gateCells, stale},
        {"go to load, gate reached", [&] { return std::make_shared<BT::TaskBattleObjectiveGoToPositionLoad>(goTo); }, true, stale, stale},
        {"go to start, gate reached", [&] { return std::make_shared<BT::TaskBattleObjectiveGoToPositionStart>(goTo); }, true, stale, stale},
        {"all units load", [&] { return std::make_shared<BT::TaskBattleObjectiveGoToPositionAllUnitsLoad>(allUnits); }, true, gateCells, exitCells},
        {"all units start", [&] { return std::make_shared<BT::TaskBattleObjectiveGoToPositionAllUnitsStart>(allUnits); }, true, gateCells, exitCells},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        gate->GetGridNodes() = stale;
        exit->GetGridNodes() = stale;
        gate->SetIsTriggered(row.gateReached);
        EXPECT_EQ(Play(row.make()), Strings{});
        EXPECT_EQ(gate->GetGridNodes(), row.gateAfter);
        EXPECT_EQ(exit->GetGridNodes(), row.exitAfter);
    }
}

} // namespace
} // namespace SkillTaskBaseTests
