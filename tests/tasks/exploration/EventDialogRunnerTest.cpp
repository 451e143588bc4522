#include "tasks/exploration/DungeonEventTaskFixture.h"
#include "support/StoryReader.h"
#include "ui/UIStoryMessage.h"
#include "ui/mission/UIDungeonDialogStoryManager.h"
#include "ui/mission/UIManager.h"

#include "blackbox/StandInCalls.h"
#include "blackbox/StepInputContext.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "platform/core/Log.h"
#include "tasks/events/DungeonEventDialog.h"
#include "tasks/events/DungeonEventDialogActionChangeDialog.h"
#include "tasks/events/DungeonEventDialogActionDialog.h"
#include "tasks/events/DungeonEventDialogActionInfo.h"
#include "tasks/events/DungeonEventDialogChoice.h"
#include "tasks/events/DungeonEventDialogDescription.h"
#include "tasks/events/DungeonEventDialogInfo.h"
#include "tasks/events/Glyph.h"
#include "tasks/events/DungeonEventDialogActionDoor.h"
#include "tasks/events/TaskEventActionTrigger.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "platform/render/Bounds.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "tasks/exploration/RoomShape.h"
#include "tasks/exploration/DungeonEventNodeName.h"
#include "tasks/exploration/TaskExploEventDialog.h"
#include "tasks/exploration/TaskExploIdle.h"
#include "timelines/StepUIStoryMainShow.h"
#include "ui/contexts/GameContextExplorationEvent.h"
#include "ui/hud/HUDDungeonEventTrigger.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/input/InputContextExploIdle.h"
#include "ui/input/InputContextExploEvent.h"
#include "ui/input/InputEvents.h"
#include "ui/input/InputInterpreterUIExploEvent.h"
#include "ui/input/InputProviderComputer.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIExploEventActionText.h"
#include "ui/mission/UIManager.h"
#include "ui/StoryManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace Cindral::Dungeon::Exploration;
using Cindral::Dungeon::Exploration::Tasks::TaskEventActionTrigger;
using Cindral::Dungeon::Exploration::Tasks::TaskExploEventDialog;
using Cindral::Dungeon::Exploration::Tasks::TaskExploIdle;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Brasswick::Input::InputManager;
using Texts = std::vector<std::string>;
namespace UI = Cindral::Dungeon::UI;

Cindral::Saves::SaveDataStarholdStory& Story()
{
    return *Cindral::Saves::SaveManager::Get()->dataStarhold->story;
}

// A probe action's task: notes "Probe <label> glyphs <n>" with the campaign's count of the probed
// glyph when it starts, then lasts `frames` frames.
class ProbeTask : public TaskEventActionTrigger<DungeonEventDialogAction> {
public:
    ProbeTask(const DungeonEventDialogAction* action, std::string label, const Glyph* glyph, int frames)
        : TaskEventActionTrigger(action), label(std::move(label)), glyph(glyph), frames(frames)
    {
    }
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        co_yield TaskEventActionTrigger::Execute();
        Cindral::Dungeon::Blackbox::StandInCalls::Note("Probe " + label + " glyphs " + std::to_string(Story().GetGlyphCount(glyph)));
        for (int frame = 0; frame < frames; ++frame) co_yield Brasswick::Utils::CustomWaitForNextFrame();
    }

private:
    std::string label;
    const Glyph* glyph;
    int frames;
};

class ProbeAction : public DungeonEventDialogAction {
public:
    ProbeAction(std::string label, const Glyph* glyph = nullptr, int frames = 0) : label(std::move(label)), glyph(glyph), frames(frames) {}
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override
    {
        return std::make_shared<ProbeTask>(this, label, glyph, frames);
    }
    int GetPriorityLevel() const override { return 0; }
    TYPE GetActionType() const override { return TYPE::NEUTRAL; }
    void Serialize(Brasswick::Engine::Archive&) override {}

private:
    std::string label;
    const Glyph* glyph;
    int frames;
};

std::shared_ptr<DungeonEventDialogChoice> MakeChoice(std::vector<std::shared_ptr<DungeonEventDialogAction>> actions,
                                                     std::shared_ptr<Glyph> glyph = nullptr)
{
    auto choice = std::make_shared<DungeonEventDialogChoice>();
    choice->choiceName = "Events/Generic";
    choice->actions = std::move(actions);
    choice->isGlyph = glyph != nullptr;
    choice->glyph = std::move(glyph);
    return choice;
}

// An event made here, named "DungeonEvent_Made", whose start dialog offers those choices.
std::shared_ptr<DungeonEvent> MakeEvent(std::vector<std::shared_ptr<DungeonEventDialogChoice>> choices)
{
    auto event = std::make_shared<DungeonEvent>();
    event->name = "DungeonEvent_Made";
    event->type = DungeonEvent::TYPE::GENERIC;
    event->startDialog = std::make_shared<DungeonEventDialog>();
    event->startDialog->choices = std::move(choices);
    return event;
}

// The runner over the mission's input road: the shipped input configuration and contexts, the
// first-room tutorial still open in the campaign, the timeline's steps kept as they are queued;
// the manager's start sequence is stopped.
class EventDialogRunnerTest : public DungeonEventTaskFixture {
protected:
    EventDialogRunnerTest()
    {
        Cindral::Dungeon::Entities::StoryLibrary::Instance()->tutoExploFirstRoom =
            gameContent.Named<Cindral::UI::StoryDialog>("StoryDialog_TutoExploFirstRoom");
        if (Story().tutoExploFirstRoom) Story().tutoExploFirstRoom->isEnded = false;
        InputManager::Initialize(manager, std::make_shared<UI::InputConfigCindral>(), std::make_shared<UI::InputProviderComputer>());
        contexts = gameContent.Named<GameContextSystem>("GameContextSystem");
        contexts->SetupInstance();
        GameContextSystem::Load();
        // The manager's own start would open the exploration over the runner: the runner is
        // tested alone.
        BlackboxTests::ManagerFixture::Tick();
        manager->StopAllRoutines();
    }
    ~EventDialogRunnerTest() override
    {
        UI::UIExploEvent::isDisplayed = false;
        UI::StoryManager::isDisplayed = false;
        InputManager::Destroy();
        GameContextSystem::SetInstance(nullptr);
    }

    // Runs a new runner to the end of its set-up; the screen then listens.
    std::shared_ptr<TaskExploEventDialog> Open(Cindral::Dungeon::Entities::INodeDungeonEvent* node, bool showDialog = true,
                                               bool isFirstTime = true)
    {
        auto runner = std::make_shared<TaskExploEventDialog>(node, true, showDialog, isFirstTime);
        EXPECT_TRUE(RunRecorded(runner));
        EXPECT_EQ(Cindral::Dungeon::Blackbox::BlackboxManager::GetCurrentTask(), runner);
        return runner;
    }

    // Frames of the mission, keeping the steps queued meanwhile.
    void Frames(int count)
    {
        TimelineRecorder recorder([this](const TimelineRecorder::Step& step, TimelineRecorder::LAYER) {
            if (std::find(queued.begin(), queued.end(), step) == queued.end()) queued.push_back(step);
        });
        for (int frame = 0; frame < count; ++frame) recorder.Tick(*app);
    }

    // A click on the choice at that place of the runner's page, through the bus.
    static void Pick(const TaskExploEventDialog& runner, std::size_t index)
    {
        UI::InputEvents::OnDialogEventActionTriggered.Dispatch(runner.GetDialogInfo()->actions.at(index).get());
    }

    static UI::InputInterpreterUIExploEvent* Screen()
    {
        return InputManager::Get<UI::InputContextExploEvent, UI::InputInterpreterUIExploEvent>();
    }

    // The node as the trigger leaves it: started and the event in progress.
    static void Started(Cindral::Dungeon::Entities::INodeDungeonEvent* node)
    {
        node->SetIsStarted(true);
        DungeonManager::dungeonEvent = node;
    }
    // The cancel's trace: the node fresh again and no event in progress.
    static bool Cancelled(const Cindral::Dungeon::Entities::INodeDungeonEvent* node)
    {
        return !node->GetIsStarted() && !node->GetIsEnded() && DungeonManager::dungeonEvent == nullptr;
    }

    // How many times the exploration came to rest while steps were kept: each rest hands the
    // input to the idle map once.
    int Rests() const
    {
        using IdleInput = Cindral::Dungeon::Blackbox::Steps::StepInputContext<UI::InputContextExploIdle>;
        return static_cast<int>(std::count_if(queued.begin(), queued.end(), [](const TimelineRecorder::Step& step) {
            return dynamic_cast<const IdleInput*>(step.get()) != nullptr;
        }));
    }
    // The exploration at rest: its idle is the running main task.
    static bool Resting()
    {
        return std::dynamic_pointer_cast<TaskExploIdle>(Cindral::Dungeon::Blackbox::BlackboxManager::GetCurrentTask()) != nullptr;
    }

    // The class names of the queued steps that are among `names`, in the order they were queued.
    Texts QueuedNamed(const Texts& names) const
    {
        Texts kept;
        for (const auto& step : queued) {
            const std::string name = Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*step));
            if (std::find(names.begin(), names.end(), name) != names.end()) kept.push_back(name);
        }
        return kept;
    }

    std::shared_ptr<GameContextSystem> contexts;
    std::vector<TimelineRecorder::Step> queued;
};

// What is tested: the set-up's steps in order, with and without a dialog to show, and that the
// screen's input and game context are in place afterwards.
// Actions: open the narrative event with showDialog set, then clear.
// Expected: the dialog steps only with showDialog; then trigger hide, controls hide, screen show,
// the event input context in slot 0 and the event game context on top.
TEST_F(EventDialogRunnerTest, SetUpQueuesTheScreenStepsAndShowsTheDialogOnlyWhenAsked)
{
    const Texts screenSteps = {"StepUIDungeonEventTriggerHide", "StepUIExploControlHide", "StepUIDungeonEventShow"};
    for (const bool show : {true, false}) {
        SCOPED_TRACE(show ? "show" : "no show");
        auto* node = EventNode("Stele", Event("DungeonEvent_WhisperingStele"));
        Open(node, show);
        Texts seen;
        for (const std::string& step : steps) {
            if (step == "StepUIDungeonEventDialogShow" || step.rfind("StepUIDungeonEventTriggerHide", 0) == 0 ||
                step == "StepUIExploControlHide" || step == "StepUIDungeonEventShow") {
                seen.push_back(step);
            }
        }
        Texts expected = screenSteps;
        if (show) expected.insert(expected.begin(), "StepUIDungeonEventDialogShow");
        EXPECT_EQ(seen, expected);
        EXPECT_TRUE(InputManager::HasContext<UI::InputContextExploEvent>());
        EXPECT_TRUE(GameContextSystem::HasContext(Cindral::Contexts::GameContextExplorationEvent::Instance(), -1));
    }
}

// What is tested: the first-room tutorial shows the first time a dialog opens in the campaign
// and never again.
// Actions: open two events one after the other.
// Expected: one popup note, from the first opening.
TEST_F(EventDialogRunnerTest, FirstRoomTutorialShowsOncePerCampaign)
{
    ASSERT_NE(Story().tutoExploFirstRoom, nullptr);
    Open(EventNode("Stele", Event("DungeonEvent_WhisperingStele")));
    EXPECT_EQ(Notes({"TutorialPopup"}).size(), 1u);
    StandInCalls::Clear();
    Open(EventNode("Scout", Event("DungeonEvent_FallenScout")));
    EXPECT_TRUE(Notes({"TutorialPopup"}).empty());
}

// What is tested: a glyph choice counts its glyph before any of its actions run, once per pick;
// a plain choice counts nothing.
// Actions: pick the glyph choice twice (its action ends at once), then the plain one.
// Expected: the probe sees 1, then 2; the plain probe still sees 2.
TEST_F(EventDialogRunnerTest, GlyphChoiceIsCountedOncePerPickBeforeItsActions)
{
    auto glyph = gameContent.Named<Glyph>("Glyph_Ember");
    ASSERT_NE(glyph, nullptr);
    auto event = MakeEvent({MakeChoice({std::make_shared<ProbeAction>("glyph", glyph.get())}, glyph),
                            MakeChoice({std::make_shared<ProbeAction>("plain", glyph.get())})});
    const int before = std::max(0, Story().GetGlyphCount(glyph.get()));
    auto runner = Open(EventNode("Made", event));
    Pick(*runner, 0);
    Frames(2);
    Pick(*runner, 0);
    Frames(2);
    Pick(*runner, 1);
    Frames(2);
    EXPECT_EQ(Notes({"Probe"}), (Texts{"Probe glyph glyphs " + std::to_string(before + 1), "Probe glyph glyphs " + std::to_string(before + 2),
                                       "Probe plain glyphs " + std::to_string(before + 2)}));
}

// What is tested: picks while a pick's actions still run are ignored (whatever the frame), and
// so is a close; once the actions have ended, the next pick runs again.
// Actions: pick a choice whose action lasts 10 frames, click twice more and close meanwhile
// (two of them in the same frame as the first), wait it out, pick again.
// Expected: two probe notes, no cancel.
TEST_F(EventDialogRunnerTest, PicksWhileAPickRunsAreIgnored)
{
    auto event = MakeEvent({MakeChoice({std::make_shared<ProbeAction>("slow", nullptr, 10)})});
    auto* node = EventNode("Made", event);
    Started(node);
    auto runner = Open(node);
    Pick(*runner, 0);
    Pick(*runner, 0);
    UI::InputEvents::OnEventCloseTriggered.Dispatch(node);
    Frames(3);
    Pick(*runner, 0);
    Frames(20);
    EXPECT_EQ(Notes({"Probe"}).size(), 1u);
    Pick(*runner, 0);
    Frames(20);
    EXPECT_EQ(Notes({"Probe"}).size(), 2u);
    EXPECT_FALSE(Cancelled(node));
    EXPECT_EQ(DungeonManager::dungeonEvent, node);
    EXPECT_EQ(Cindral::Dungeon::Blackbox::BlackboxManager::GetCurrentTask(), runner);
}

// What is tested: a choice taken by number runs only for an index of a shown choice button.
// Actions: register an event screen with two choice buttons; take 1, then -1, 2 and 5.
// Expected: only index 1 runs its choice ("second").
TEST_F(EventDialogRunnerTest, ChoiceByNumberRunsOnlyForAShownButton)
{
    auto event = MakeEvent({MakeChoice({std::make_shared<ProbeAction>("first")}), MakeChoice({std::make_shared<ProbeAction>("second")})});
    auto runner = Open(EventNode("Made", event));
    Brasswick::Engine::GameObject* root = scene->CreateGameObject("DungeonUITablet");
    Brasswick::Engine::GameObject* screenObject = scene->CreateGameObject("EventScreen");
    screenObject->SetParent(root);
    auto* screen = screenObject->AddComponent<UI::UIExploEvent>();
    root->AddComponent<UI::UIManager>();
    ASSERT_EQ(UI::UIManager::GetUI<UI::UIExploEvent>(), screen);
    for (std::size_t i = 0; i < 2; ++i) {
        auto* button = scene->CreateGameObject("Choice")->AddComponent<UI::UIExploEventActionText>();
        button->Initialize(runner->GetDialogInfo()->actions.at(i), static_cast<int>(i) + 1);
        screen->actions.push_back(button);
    }
    for (const int index : {1, -1, 2, 5}) {
        Screen()->OnDialogEventActionIndexTriggered.Invoke(index);
        Frames(2);
    }
    EXPECT_EQ(Notes({"Probe"}), (Texts{"Probe second glyphs -1"}));
    screen->actions.clear();
}

// What is tested: the shipped narrative event played through its choice buttons: the switch to
// dialog A, the story line without a character, the end of the event and the return to rest.
// Actions: open the event, click "listen" on the start page, then "read" on page A.
// Expected: A becomes current and is shown; one story message without a character; the event
// ends and the rest is refreshed.
TEST_F(EventDialogRunnerTest, NarrativeEventSwitchesDialogPlaysItsLineAndEnds)
{
    auto* node = EventNode("Stele", Event("DungeonEvent_WhisperingStele"));
    auto runner = Open(node);
    ASSERT_EQ(runner->GetDialogInfo()->actions.size(), 2u);
    auto* listen = scene->CreateGameObject("Listen")->AddComponent<UI::UIExploEventActionText>();
    listen->Initialize(runner->GetDialogInfo()->actions.at(0), 1);
    listen->OnClick();
    Frames(5);
    ASSERT_NE(node->GetEventDialog(), nullptr);
    EXPECT_EQ(node->GetEventDialog()->id, DungeonEventDialog::ID::A);
    EXPECT_EQ(Cindral::Dungeon::Blackbox::BlackboxManager::GetCurrentTask(), runner) << "a dialog switch keeps the runner";

    auto pageA = std::make_shared<TaskExploEventDialog>(node, true, false, false);
    ASSERT_EQ(pageA->GetDialogInfo()->actions.size(), 1u);
    auto* read = scene->CreateGameObject("Read")->AddComponent<UI::UIExploEventActionText>();
    read->Initialize(pageA->GetDialogInfo()->actions.at(0), 1);
    // The mission screen's story window, bare: its lines are told but not typed.
    Brasswick::Engine::GameObject* storyUi = scene->CreateGameObject("StoryUI");
    storyUi->SetActive(false);
    auto* dialogue = storyUi->CreateChild("Story")->AddComponent<UI::UIDungeonDialogStoryManager>();
    dialogue->uiStoryMessage = storyUi->CreateChild("View")->AddComponent<UI::UIStoryMessage>();
    storyUi->AddComponent<UI::UIManager>();
    storyUi->SetActive(true);
    StandInCalls::Clear();
    queued.clear();
    read->OnClick();
    Frames(20);
    // The line plays in the story window, with no character; the event waits for the player.
    const UI::StoryManager::StoryMessage* line = StoryReader::Current();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, "Events/WhisperingStele_Line");
    EXPECT_EQ(line->character, nullptr);
    EXPECT_FALSE(node->GetIsEnded());
    StoryReader::Skip();
    Frames(200);
    std::vector<const Cindral::Dungeon::Timelines::StepUIStoryMainShow*> stories;
    for (const auto& step : queued) {
        if (const auto* story = dynamic_cast<const Cindral::Dungeon::Timelines::StepUIStoryMainShow*>(step.get())) stories.push_back(story);
    }
    ASSERT_EQ(stories.size(), 1u);
    ASSERT_EQ(stories[0]->GetMessages().size(), 1u);
    EXPECT_EQ(stories[0]->GetMessages()[0].text, "Events/WhisperingStele_Line");
    EXPECT_EQ(stories[0]->GetMessages()[0].character, nullptr);
    EXPECT_TRUE(node->GetIsEnded());
    EXPECT_EQ(Rests(), 1) << "then the exploration rests once";
    EXPECT_TRUE(Resting());
}

// What is tested: a switch to a dialog the event does not have is a content error naming the
// event and the id; the event is back on its start dialog and cancelled, and the rest refreshed.
// Actions: pick a choice switching to dialog C of an event with none.
// Expected: one error naming both; the start dialog current; the cancel and the refresh ran.
TEST_F(EventDialogRunnerTest, SwitchToAMissingDialogResetsAndCancelsTheEvent)
{
    auto change = std::make_shared<DungeonEventDialogActionChangeDialog>();
    change->id = DungeonEventDialog::ID::C;
    auto event = MakeEvent({MakeChoice({change})});
    auto* node = EventNode("Made", event);
    Started(node);
    auto runner = Open(node);
    Pick(*runner, 0);
    Frames(120);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"DungeonEvent_Made", "dialog C"}), 1);
    EXPECT_EQ(node->GetEventDialog(), event->startDialog);
    EXPECT_TRUE(Cancelled(node));
    EXPECT_EQ(Rests(), 1);
    EXPECT_TRUE(Resting());
}

// What is tested: a door used from its first room leads to its second, used from elsewhere back
// to the current room, each followed by the rest's refresh; a node that is no door leads nowhere;
// a door whose rooms no road joins is refused with an error naming the event, the walk flag
// cleared and the rest refreshed.
// Actions: on a map of three rooms, (5, 5) and (25, 5) joined by a road, (45, 5) alone, run the
// door action for each row.
// Expected: the row's room reached and rest, and the refusal's error and flag.
TEST_F(EventDialogRunnerTest, DoorLeadsAlongItsRoadOrIsRefused)
{
    auto* container = scene->CreateGameObject("Map");
    Brasswick::Engine::Bounds bounds;
    // From the origin: grid and world positions are the same.
    bounds.SetMinMax(glm::vec3(0.0f, 0.0f, 0.0f), glm::vec3(60.0f, 20.0f, 0.0f));
    DungeonManager::map = std::make_unique<Map>(container, bounds);
    Map& map = *DungeonManager::map;
    const auto shape = gameContent.Named<RoomShape>("RoomShape_Single");
    for (const float x : {5.0f, 25.0f, 45.0f}) ASSERT_NE(map.SetupRoom(x, 5.0f, shape), nullptr);
    ASSERT_NE(map.SetupConnection(5.0f, 5.0f, RoomAroundTile::DIRECTION::RIGHT, 25.0f, 5.0f, RoomAroundTile::DIRECTION::LEFT), nullptr);
    auto* side = scene->CreateGameObject("Side Cindral")->AddComponent<Cindral::Dungeon::Entities::NodePlayer>();
    side->GetNodePlayerData()->player = gameContent.Named<Cindral::Dungeon::Entities::Player>("Player_Cindral");
    DungeonManager::players.push_back(side);
    ASSERT_EQ(DungeonManager::GetCindral(), side);

    const struct {
        const char* name;
        bool door;
        glm::vec2 room2;
        glm::vec2 current;
        int rests;  // the rest a walk to another room ends in, then the refresh's
        bool refused;
        glm::vec2 reached;  // the squad's room once the door has acted
    } cases[] = {
        {"from its first room", true, {25.0f, 5.0f}, {5.0f, 5.0f}, 2, false, {25.0f, 5.0f}},
        {"from elsewhere", true, {25.0f, 5.0f}, {45.0f, 5.0f}, 1, false, {45.0f, 5.0f}},
        {"not a door", false, {25.0f, 5.0f}, {5.0f, 5.0f}, 0, false, {5.0f, 5.0f}},
        {"rooms without a road", true, {45.0f, 5.0f}, {5.0f, 5.0f}, 1, true, {5.0f, 5.0f}},
    };
    const DungeonEventDialogActionDoor action;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInCalls::Clear();
        side->GetNodePlayerData()->room = c.current;
        NodeDungeonPointer::isMoving = true;
        Cindral::Dungeon::Entities::INodeDungeonEvent* node = nullptr;
        if (c.door) {
            auto* door = EventNode<NodeDungeonEventDoor>("Door", Event("DungeonEvent_OpenedDoor"));
            door->Setup({5.0f, 5.0f}, c.room2);
            node = door;
        } else {
            node = EventNode("Stele", Event("DungeonEvent_WhisperingStele"));
        }
        const int errorsBefore = log.Count(Brasswick::Engine::LogType::Error, {"DungeonEvent_OpenedDoor"});
        auto task = action.GetTaskTrigger();
        ASSERT_NE(task, nullptr);
        task->SetINodeDungeonEvent(node);
        queued.clear();
        TimelineRecorder recorder([this](const TimelineRecorder::Step& step, TimelineRecorder::LAYER) { queued.push_back(step); });
        ASSERT_TRUE(recorder.Run(*app, std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask>(task), 30));
        EXPECT_EQ(Rests(), c.rests);
        EXPECT_EQ(side->GetNodePlayerData()->room, c.reached);
        // A door's page closes before the squad walks or stays.
        Frames(3);
        EXPECT_EQ(QueuedNamed({"StepUIDungeonEventHide"}).size(), c.door ? 1u : 0u);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"DungeonEvent_OpenedDoor"}) - errorsBefore, c.refused ? 1 : 0);
        if (c.refused) EXPECT_FALSE(NodeDungeonPointer::isMoving);
    }
    NodeDungeonPointer::isMoving = false;
    DungeonManager::players.clear();
}

// What is tested: closing the screen cancels the event (which stays on the map) and the rest
// is refreshed; the replaced runner hears nothing afterwards, neither the bus nor its interpreter.
// Actions: close the event; then click a choice through the bus and raise the interpreter's
// own events directly.
// Expected: one cancel and one refresh; nothing more after the close.
TEST_F(EventDialogRunnerTest, ClosingCancelsAndTheReplacedRunnerHearsNothing)
{
    auto event = MakeEvent({MakeChoice({std::make_shared<ProbeAction>("late")})});
    auto* node = EventNode("Made", event);
    Started(node);
    auto runner = Open(node);
    UI::InputEvents::OnEventCloseTriggered.Dispatch(node);
    Frames(120);
    EXPECT_TRUE(Cancelled(node));
    EXPECT_EQ(Rests(), 1);
    EXPECT_TRUE(Resting());
    EXPECT_FALSE(InputManager::HasContext<UI::InputContextExploEvent>());

    StandInCalls::Clear();
    Started(node);
    Pick(*runner, 0);
    Screen()->OnDialogEventActionTriggered.Invoke(runner->GetDialogInfo()->actions.at(0).get());
    Screen()->OnDialogEventActionIndexTriggered.Invoke(0);
    Screen()->OnEventCloseTriggered.Invoke(node);
    Frames(30);
    EXPECT_TRUE(Notes({"Probe"}).empty());
    EXPECT_EQ(Rests(), 1) << "no second rest";
    EXPECT_FALSE(Cancelled(node)) << "no second cancel";
}

// What is tested: a cancel choice closes the page and goes back to the rest, the event still in
// progress and current, so the rest opens its dialog again.
// Actions: open the narrative event, take its "leave it" choice (a cancel).
// Expected: the page hidden and the controls back, one refresh; the event neither ended nor let
// go; the refresh's new runner holds the screen.
TEST_F(EventDialogRunnerTest, ACancelChoiceClosesThePageAndLeavesItsEventCurrent)
{
    auto* node = EventNode("Stele", Event("DungeonEvent_WhisperingStele"));
    node->SetIsStarted(true);
    DungeonManager::dungeonEvent = node;
    auto runner = Open(node);
    const auto& choices = runner->GetDialogInfo()->actions;
    const auto leave = std::find_if(choices.begin(), choices.end(),
                                    [](const auto& choice) { return choice->name == "Events/WhisperingStele_Leave"; });
    ASSERT_NE(leave, choices.end());
    queued.clear();
    UI::InputEvents::OnDialogEventActionTriggered.Dispatch(leave->get());
    Frames(120);
    EXPECT_EQ(QueuedNamed({"StepUIExploControlShow", "StepUIDungeonEventHide"}), (Texts{"StepUIExploControlShow", "StepUIDungeonEventHide"}));
    EXPECT_TRUE(node->GetIsStarted()) << "not cancelled";
    EXPECT_FALSE(node->GetIsEnded());
    EXPECT_EQ(DungeonManager::dungeonEvent, node);
    auto again = std::dynamic_pointer_cast<TaskExploEventDialog>(Cindral::Dungeon::Blackbox::BlackboxManager::GetCurrentTask());
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, runner);
}

// What is tested: an event mark raises its event once per frame, however many marks are clicked
// in it, and nothing while hidden.
// Actions: click two shown marks in one frame; next frame click one again; hide it and click.
// Expected: the first mark's event, then the second frame's one, nothing for the hidden mark.
TEST_F(EventDialogRunnerTest, EventMarksStartOneEventPerFrame)
{
    auto* first = EventNode("First", Event("DungeonEvent_WhisperingStele"));
    auto* second = EventNode("Second", Event("DungeonEvent_FallenScout"));
    auto* markA = scene->CreateGameObject("MarkA")->AddComponent<UI::HUDDungeonEventTrigger>();
    auto* markB = scene->CreateGameObject("MarkB")->AddComponent<UI::HUDDungeonEventTrigger>();
    markA->Show(first);
    markB->Show(second);
    Texts raised;
    struct Listener {
        Texts* raised;
        void On(Cindral::Dungeon::Entities::INodeDungeonEvent* node) { raised->push_back(DungeonEventNodeName(node)); }
    } listener{&raised};
    UI::InputEvents::OnEventTriggered.Listen({&listener, &Listener::On});
    Frames(1);
    markA->OnClick();
    markB->OnClick();
    Frames(1);
    markB->OnClick();
    Frames(1);
    markB->Hide();
    markB->OnClick();
    UI::InputEvents::OnEventTriggered.Unlisten({&listener, &Listener::On});
    EXPECT_EQ(raised, (Texts{"First", "Second"}));
}

} // namespace
