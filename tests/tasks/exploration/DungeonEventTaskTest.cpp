#include "tasks/exploration/DungeonEventTaskFixture.h"

#include "tasks/events/DungeonEventDialogActionReward.h"
#include "tasks/events/DungeonEventDialogActionRewardData.h"
#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"
#include "tasks/exploration/DungeonEventNodeName.h"
#include "tasks/events/TaskEventActionTrigger.h"
#include "tasks/exploration/TaskExploEventDialog.h"
#include "tasks/exploration/TaskExploIdle.h"
#include "tasks/exploration/TaskINodeDungeonEventActionTrigger.h"
#include "tasks/exploration/TaskINodeDungeonEventCancel.h"
#include "tasks/exploration/TaskINodeDungeonEventEnd.h"
#include "tasks/exploration/TaskINodeDungeonEventTrigger.h"

#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "tasks/exploration/Map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Cindral::Dungeon::Exploration;
using Cindral::Dungeon::Exploration::Tasks::TaskEventActionTrigger;
using Cindral::Dungeon::Exploration::Tasks::TaskINodeDungeonEventActionTrigger;
using Cindral::Dungeon::Exploration::Tasks::TaskINodeDungeonEventCancel;
using Cindral::Dungeon::Exploration::Tasks::TaskINodeDungeonEventEnd;
using Cindral::Dungeon::Exploration::Tasks::TaskINodeDungeonEventTrigger;
using TYPE = DungeonEventDialogAction::TYPE;
using Texts = std::vector<std::string>;

// The steps without the rest's own (its contexts set and reset, the cognition gauge), which its
// tests tell, and without the others named.
Texts WithoutTheRest(Texts steps, const Texts& others = {})
{
    Texts dropped = {"StepInputContext", "StepGameContext", "StepGameContextReset", "StepUICognitionPointsUpdate"};
    dropped.insert(dropped.end(), others.begin(), others.end());
    std::erase_if(steps, [&](const std::string& step) { return std::find(dropped.begin(), dropped.end(), step) != dropped.end(); });
    return steps;
}

// The exploration rests: a fresh idle is the main task.
bool Resting()
{
    return std::dynamic_pointer_cast<Cindral::Dungeon::Exploration::Tasks::TaskExploIdle>(
               Cindral::Dungeon::Blackbox::BlackboxManager::GetCurrentTask()) != nullptr;
}

// A test action's task: notes "Action <label> <node>", then " victory" after a won fight.
class NoteActionTask : public TaskEventActionTrigger<DungeonEventDialogAction> {
public:
    NoteActionTask(const DungeonEventDialogAction* action, std::string label) : TaskEventActionTrigger(action), label(std::move(label)) {}
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        co_yield TaskEventActionTrigger::Execute();
        Cindral::Dungeon::Blackbox::StandInCalls::Note("Action " + label + " " + DungeonEventNodeName(nodeEvent) + (isVictoryAction ? " victory" : ""));
    }

private:
    std::string label;
};

// A dialog action of a test kind, plain or a reward (with whether it can be given), with its
// label, sort level and type; without a task when told so.
template <class Base>
class NoteAction : public Base {
public:
    NoteAction(std::string label, int priority, TYPE type, bool hasTask = true) : label(std::move(label)), priority(priority), type(type), hasTask(hasTask) {}
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override
    {
        return hasTask ? std::make_shared<NoteActionTask>(this, label) : nullptr;
    }
    int GetPriorityLevel() const override { return priority; }
    TYPE GetActionType() const override { return type; }
    void Serialize(Brasswick::Engine::Archive&) override {}

    std::string label;
    int priority;
    TYPE type;
    bool hasTask;
};

class NoteReward : public NoteAction<DungeonEventDialogActionReward> {
public:
    NoteReward(std::string label, int priority, TYPE type, bool canReward) : NoteAction(std::move(label), priority, type), canReward(canReward) {}
    bool CanReward() const override { return canReward; }
    bool canReward;
};

std::shared_ptr<DungeonEventDialogAction> Plain(std::string label, int priority, TYPE type = TYPE::NEUTRAL, bool hasTask = true)
{
    return std::make_shared<NoteAction<DungeonEventDialogAction>>(std::move(label), priority, type, hasTask);
}
std::shared_ptr<DungeonEventDialogAction> Reward(std::string label, int priority, TYPE type, bool canReward)
{
    return std::make_shared<NoteReward>(std::move(label), priority, type, canReward);
}

const Texts kRan = {"Action "};

// What the runner ran, in its order: the test actions' notes, and "currency" or "awakening" for
// the rewards it put in place of impossible ones.
Texts Ran(const TaskINodeDungeonEventActionTrigger& task)
{
    const Texts notes = StandInNotes::Notes(kRan);
    Texts ran;
    std::size_t next = 0;
    for (const auto& action : task.GetRunOrder()) {
        if (dynamic_cast<const DungeonEventDialogActionRewardData*>(action.get())) {
            ran.push_back("currency");
        } else if (dynamic_cast<const DungeonEventDialogActionRewardIncreaseAwakening*>(action.get())) {
            ran.push_back("awakening");
        } else if (action->GetTaskTrigger() && next < notes.size()) {
            ran.push_back(notes[next++]);
        }
    }
    return ran;
}

// The stand-in notes with those prefixes, then the event dialog runner left as the main task
// ("TaskExploEventDialog <node>" and " clean", " show", " first" for its flags set), if any.
Texts NotesAndRunner(const Texts& prefixes)
{
    Texts notes = StandInNotes::Notes(prefixes);
    using Cindral::Dungeon::Exploration::Tasks::TaskExploEventDialog;
    if (const auto runner = std::dynamic_pointer_cast<TaskExploEventDialog>(Cindral::Dungeon::Blackbox::BlackboxManager::GetCurrentTask())) {
        notes.push_back("TaskExploEventDialog " + DungeonEventNodeName(runner->GetNodeEvent()) + (runner->GetCleanReward() ? " clean" : "") +
                        (runner->GetShowDialog() ? " show" : "") + (runner->GetIsFirstTime() ? " first" : ""));
    }
    return notes;
}

using DungeonEventTaskTest = DungeonEventTaskFixture;

// What is tested: the first trigger starts the node, the objective tutorial shows and the
// dialog hears "first time"; a second trigger does neither; a cancel makes the next a first again.
// Actions: trigger a node serving the mission's objective twice, cancel it, trigger it again.
// Expected: the node started, the recorded popup, the node the event in progress, the dialog as below.
TEST_F(DungeonEventTaskTest, TriggeringStartsTheNodeOnceUntilItIsCancelled)
{
    auto* node = EventNode("Event 0", Event("DungeonEvent_Generic"), {1.0f, 0.0f}, Objective());
    const Texts watched = {"TutorialPopup", "TaskINodeDungeonEventActionTrigger"};
    ASSERT_FALSE(node->GetIsStarted());
    // The mission's start task is let in first, so no runner read below is replaced by it.
    for (int frame = 0; frame < 300 && !Cindral::Dungeon::Blackbox::BlackboxManager::GetCurrentTask(); ++frame) app->Tick();
    ASSERT_TRUE(RunRecorded(std::make_shared<TaskINodeDungeonEventTrigger>(node)));
    EXPECT_EQ(NotesAndRunner(watched), (Texts{"TutorialPopup Story/TutoExploRoomObjective_1",
                                       "TaskExploEventDialog Event 0 clean show first"}));
    EXPECT_TRUE(node->GetIsStarted());
    EXPECT_EQ(DungeonManager::dungeonEvent, node);
    EXPECT_TRUE(std::find(steps.begin(), steps.end(), "StepExplorationFmodMusicStop") == steps.end());

    StandInCalls::Clear();
    DungeonManager::dungeonEvent = nullptr;
    ASSERT_TRUE(RunRecorded(std::make_shared<TaskINodeDungeonEventTrigger>(node)));
    EXPECT_EQ(NotesAndRunner(watched), (Texts{"TaskExploEventDialog Event 0 clean show"}));
    EXPECT_EQ(DungeonManager::dungeonEvent, node);

    StandInCalls::Clear();
    ASSERT_TRUE(RunRecorded(std::make_shared<TaskINodeDungeonEventCancel>(node)));
    EXPECT_FALSE(node->GetIsStarted()) << "the cancel makes the node fresh";
    ASSERT_TRUE(RunRecorded(std::make_shared<TaskINodeDungeonEventTrigger>(node)));
    EXPECT_TRUE(node->GetIsStarted());
    EXPECT_EQ(NotesAndRunner(watched), (Texts{"TaskExploEventDialog Event 0 clean show first"}))
        << "the popup shows once per campaign";
    EXPECT_EQ(DungeonManager::dungeonEvent, node);
}

// Without an objective no popup; a door node opens its dialog but never becomes the event in
// progress; the tutorial's last event stops the music before anything else; an event without
// dialog runs its own actions (clean reward, no dialog) and opens none.
TEST_F(DungeonEventTaskTest, TriggerCasesByNodeAndEvent)
{
    const struct {
        const char* event;
        bool door;
        bool current;      // becomes the event in progress
        bool musicStop;    // the first step stops the exploration music
        const char* then;  // the call after the current-event one; none when its actions run alone
    } cases[] = {
        {"DungeonEvent_LordFight", false, true, false, "TaskExploEventDialog Event 1 clean show first"},
        {"DungeonEvent_OpenedDoor", true, false, false, "TaskExploEventDialog Event 1 clean show first"},
        {"DungeonEvent_TutorialEnd", false, true, true, "TaskExploEventDialog Event 1 clean show first"},
        {"DungeonEvent_DebugBattle", false, true, false, nullptr},
    };
    // The mission's start task comes once the manager's configuration is loaded; it is let in
    // first, so no case's runner is replaced by it halfway.
    for (int frame = 0; frame < 300 && !Cindral::Dungeon::Blackbox::BlackboxManager::GetCurrentTask(); ++frame) app->Tick();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        StandInCalls::Clear();
        DungeonManager::dungeonEvent = nullptr;
        Cindral::Dungeon::Entities::INodeDungeonEvent* node =
            c.door ? static_cast<NodeDungeonEvent*>(EventNode<NodeDungeonEventDoor>("Event 1", Event(c.event)))
                   : static_cast<NodeDungeonEvent*>(EventNode("Event 1", Event(c.event)));
        ASSERT_TRUE(RunRecorded(std::make_shared<TaskINodeDungeonEventTrigger>(node)));
        EXPECT_TRUE(Notes({"TutorialPopup"}).empty());
        const auto after = NotesAndRunner({"TaskEventActionReward"});
        if (!c.then) {
            EXPECT_TRUE(after.empty()) << after.front();
        } else {
            ASSERT_EQ(after.size(), 1u);
            EXPECT_EQ(after[0], c.then);
        }
        EXPECT_EQ(DungeonManager::dungeonEvent, c.current ? node : nullptr);
        // The previous case's runner, replaced, first puts the input and game contexts back.
        const auto first = std::find_if(steps.begin(), steps.end(), [](const std::string& step) {
            return step.rfind("StepInputContext", 0) != 0 && step != "StepGameContextReset";
        });
        EXPECT_EQ(first != steps.end() && *first == "StepExplorationFmodMusicStop", c.musicStop);
        const bool noDialog = Event(c.event)->noDialog;
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "StepUIDungeonEventDialogCleanReward"), noDialog ? 1 : 0);
    }
}

// What is tested: the actions run in priority order, impossible rewards replaced outside glyph
// events, each task told the node and the fight-victory flag, actions without task skipped.
// Actions: run the action trigger over each row's actions in its event.
// Expected: the recorded action tasks in the row's order.
TEST_F(DungeonEventTaskTest, ActionsRunSortedWithImpossibleRewardsReplaced)
{
    const struct {
        const char* name;
        const char* event;
        std::vector<std::shared_ptr<DungeonEventDialogAction>> actions;
        bool victory;
        Texts expected;
    } rows[] = {
        {"priorities 2, -10, 2", "DungeonEvent_Generic", {Plain("a", 2), Plain("b", -10), Plain("c", 2)}, false,
         {"Action b Event 2", "Action a Event 2", "Action c Event 2"}},
        {"an impossible bonus becomes a data reward at -10", "DungeonEvent_Generic",
         {Plain("a", 2), Reward("bonus", 5, TYPE::BONUS, false)}, false,
         {"currency", "Action a Event 2"}},
        {"a glyph event keeps an impossible bonus", "DungeonEvent_Glyph", {Plain("a", 2), Reward("bonus", 5, TYPE::BONUS, false)},
         false, {"Action a Event 2", "Action bonus Event 2"}},
        {"a possible bonus stays", "DungeonEvent_Generic", {Reward("bonus", 5, TYPE::BONUS, true)}, false, {"Action bonus Event 2"}},
        {"impossible malus and damage rise the awakening; neutral stays", "DungeonEvent_Generic",
         {Reward("malus", 0, TYPE::MALUS, false), Reward("damage", 0, TYPE::DAMAGED, false), Reward("neutral", -50, TYPE::NEUTRAL, false)},
         false, {"Action neutral Event 2", "awakening", "awakening"}},
        {"an action without task is skipped", "DungeonEvent_Generic", {Plain("none", 0, TYPE::NEUTRAL, false), Plain("a", 1)}, false,
         {"Action a Event 2"}},
        {"victory actions are told so", "DungeonEvent_Fight", {Plain("a", 0), Reward("bonus", 1, TYPE::BONUS, false)}, true,
         {"currency", "Action a Event 2 victory"}},
        {"empty entries are dropped", "DungeonEvent_Generic", {nullptr, Plain("a", 0)}, false, {"Action a Event 2"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StandInCalls::Clear();
        auto* node = EventNode("Event 2", Event(row.event));
        auto task = std::make_shared<TaskINodeDungeonEventActionTrigger>(node, row.actions, false, false);
        task->SetIsFightVictoryAction(row.victory);
        ASSERT_TRUE(RunRecorded(task));
        EXPECT_EQ(Ran(*task), row.expected);
        for (const char* kind : {"StepUIDungeonEventDialogCleanReward", "StepFmodEventInstanceStartMusicPreparationFight"}) {
            EXPECT_EQ(std::count(steps.begin(), steps.end(), kind), 0) << kind << ": no clean reward asked, no dialog-less fight";
        }
    }
}

// The clean-reward step comes first; the fight panel sound and the preparation music only for a
// fight without dialog, before any action runs.
TEST_F(DungeonEventTaskTest, ActionTriggerStepsByEventAndFlags)
{
    scene->CreateGameObject("MainCamera")->AddComponent<Brasswick::Engine::Camera>()->isMain = true;
    auto& audio = dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend());
    const struct {
        const char* event;
        bool cleanReward;
        bool eventNoDialog;
        std::vector<std::string> expected;
    } rows[] = {
        {"DungeonEvent_Ambush", true, true,
         {"StepUIDungeonEventDialogCleanReward", "StepFmodEventPlayOneShot", "StepFmodEventInstanceStartMusicPreparationFight"}},
        {"DungeonEvent_Ambush", false, true, {"StepFmodEventPlayOneShot", "StepFmodEventInstanceStartMusicPreparationFight"}},
        {"DungeonEvent_Fight", true, false, {"StepUIDungeonEventDialogCleanReward"}},
        {"DungeonEvent_Generic", true, true, {"StepUIDungeonEventDialogCleanReward"}},
        {"DungeonEvent_Generic", false, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.event) + (row.cleanReward ? " clean" : "") + (row.eventNoDialog ? " no dialog" : ""));
        StandInCalls::Clear();
        audio.Clear();
        auto* node = EventNode("Event 3", Event(row.event));
        ASSERT_TRUE(RunRecorded(std::make_shared<TaskINodeDungeonEventActionTrigger>(
            node, TaskINodeDungeonEventActionTrigger::Actions{Plain("a", 0)}, row.cleanReward, row.eventNoDialog)));
        EXPECT_EQ(steps, row.expected);
        EXPECT_EQ(Notes(kRan), (Texts{"Action a Event 3"}));
        Texts played;
        for (const auto& call : audio.Calls()) {
            if (call.kind == Brasswick::Engine::AudioCall::Kind::OneShotAttached) played.push_back(call.path);
        }
        const bool panel = std::find(row.expected.begin(), row.expected.end(), "StepFmodEventPlayOneShot") != row.expected.end();
        EXPECT_EQ(played, panel ? Texts{"event:/UI/UI_EXPLORATION/M_EXPLO_Panneau_FIGHT"} : Texts{});
    }
}

// What is tested: ending an event, with the primary objective reached or not, and cancelling.
// Actions: end a fight and a generic event with the mission's objective pending (no map holds
// its events yet) and reached (a map where none of its events is left open); cancel one.
// Expected: the end's steps and calls in order, the victory instead of both refreshes when reached;
// the node ended (or back to fresh on cancel) and no event in progress.
TEST_F(DungeonEventTaskTest, EndingRefreshesOrWinsAndCancellingRefreshes)
{
    const Texts watched = {"TutorialPopup"};
    const struct {
        const char* event;
        bool succeeded;
        Texts expected;
    } rows[] = {
        {"DungeonEvent_Fight", false, {"TutorialPopup Story/TutoExploEndEventFight_1"}},
        {"DungeonEvent_Generic", true, {}},
        {"DungeonEvent_Generic", false, {}},
    };
    // The way back's event refresh finds no map here, and says so.
    const auto eventRefreshes = [this] {
        return log.Count(Brasswick::Engine::LogType::Warning, {"[TaskMapEventRefresh] no map"});
    };
    // The victory's own panel is told in its tests.
    mission->missionSuccessHide = true;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.event) + (row.succeeded ? " reached" : ""));
        StandInCalls::Clear();
        log.entries.clear();
        DungeonManager::map.reset();
        if (row.succeeded) {
            Brasswick::Engine::Bounds bounds;
            bounds.SetMinMax(glm::vec3(0.0f), glm::vec3(10.0f, 10.0f, 0.0f));
            DungeonManager::map = std::make_unique<Cindral::Dungeon::Exploration::Map>(nullptr, bounds, scene);
        }
        auto* node = EventNode("Event 4", Event(row.event));
        node->SetIsStarted(true);
        DungeonManager::dungeonEvent = node;
        ASSERT_TRUE(RunRecorded(std::make_shared<TaskINodeDungeonEventEnd>(node)));
        EXPECT_EQ(Notes(watched), row.expected);
        EXPECT_EQ(eventRefreshes(), row.succeeded ? 0 : 1) << "the event markers refreshed on the way back only";
        EXPECT_TRUE(node->GetIsEnded());
        EXPECT_EQ(DungeonManager::dungeonEvent, nullptr);
        // A first fight's end shows its tutorial last; the popup's own steps are told in its tests.
        // The mission's one objective has its line of the panel refreshed.
        const std::vector<std::string> shown = WithoutTheRest(steps, {"StepUITutorialPopup"});
        EXPECT_EQ(Resting(), !row.succeeded) << "a way back ends at rest, a won mission does not";
        std::vector<std::string> expectedShown = {"StepUIDungeonEventDialogCleanReward", "StepUIExploControlShow",
                                                  "StepUIDungeonEventHide", "StepExplorationFmodMusicStart",
                                                  "StepUIObjectivesRefreshMission"};
        // A won mission goes on into the victory: a first one without canticles earns both
        // achievements before its panel is put away, tells its giver's closing lines and leaves
        // for the hub.
        if (row.succeeded) {
            expectedShown.insert(expectedShown.end(), {"StepUnlockAchievement", "StepUnlockAchievement", "StepUIDungeonEventEndHide",
                                                       "StepUIStoryMainShow", "StepUILoadingGoToStarhold"});
        }
        EXPECT_EQ(shown, expectedShown);
        EXPECT_GE(PlayedFor("StepExplorationFmodMusicStart"), 1.0) << "the music comes back after a second at least";
    }

    StandInCalls::Clear();
    auto* node = EventNode("Event 5", Event("DungeonEvent_Generic"));
    node->SetIsStarted(true);
    node->SetIsEnded(true);
    DungeonManager::dungeonEvent = node;
    log.entries.clear();
    ASSERT_TRUE(RunRecorded(std::make_shared<TaskINodeDungeonEventCancel>(node)));
    EXPECT_EQ(Notes(watched), Texts{});
    EXPECT_EQ(eventRefreshes(), 1);
    EXPECT_FALSE(node->GetIsStarted());
    EXPECT_FALSE(node->GetIsEnded());
    EXPECT_EQ(DungeonManager::dungeonEvent, nullptr);
    EXPECT_TRUE(Resting());
    EXPECT_EQ(WithoutTheRest(steps), (std::vector<std::string>{"StepUIDungeonEventDialogCleanReward", "StepUIExploControlShow",
                                                            "StepUIDungeonEventHide", "StepExplorationFmodMusicStart"}));
    EXPECT_GE(PlayedFor("StepExplorationFmodMusicStart"), 1.0);
}

} // namespace
