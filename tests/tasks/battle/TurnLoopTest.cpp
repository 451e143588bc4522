// The battle's turn loop: each cycle checks the end, begins the next entry, runs its main task and
// ends it, then starts over on a clean routine stack, closing each full turn with its fixed entry.

#include "support/BattleActionFixture.h"
#include "support/LogCapture.h"
#include "tasks/HeadlessTutorialReader.h"
#include "ui/UITutoStoryManager.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/BlackboxRoutine.h"
#include "blackbox/StepWait.h"
#include "entities/StoryLibrary.h"
#include "hub/ObjectiveBattle.h"
#include "platform/core/Log.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleEnd.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteBegin.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteCurrent.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteDelay.h"
#include "tasks/battle/TaskBattleFullTurnEnd.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteEnd.h"
#include "tasks/battle/TaskBattleTurnEntityNext.h"
#include "tasks/battle/TurnEntity.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "timelines/StepUITutorialPopup.h"
#include "ui/StoryDialog.h"
#include "ui/input/InputEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace BattleActionTests;
using Battle::BattleManager;
using Battle::Tasks::TaskBattleTurnEntityExecuteEnd;
using Battle::Tasks::TaskBattleTurnEntityNext;
using Texts = std::vector<std::string>;

// Notes its text; then holds (as a unit's control waits for the player) or ends the turn itself.
class NoteTask : public Blackbox::Tasks::Task {
public:
    enum class AFTER { NOTHING, HOLD, END_TURN };
    NoteTask(std::string text, AFTER after) : text(std::move(text)), after(after) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        StandInCalls::Note(text);
        if (after == AFTER::END_TURN) co_yield Task::Execute(std::make_shared<TaskBattleTurnEntityExecuteEnd>());
        while (after == AFTER::HOLD) co_yield nullptr;
    }

private:
    std::string text;
    AFTER after;
};

// An entry whose begin, main and end tasks note themselves; the main task holds, ends the turn
// or is missing.
class NotingEntry : public Battle::TurnEntity {
public:
    NotingEntry(std::string name, int initiative, std::optional<NoteTask::AFTER> main)
        : TurnEntity(initiative), name(std::move(name)), main(main)
    {
    }
    std::weak_ptr<Blackbox::Tasks::ITask> lastMain;

protected:
    std::shared_ptr<Blackbox::Tasks::ITask> CreateTaskBegin() override
    {
        return std::make_shared<NoteTask>(name + " begin", NoteTask::AFTER::NOTHING);
    }
    std::shared_ptr<Blackbox::Tasks::ITask> CreateTask() override
    {
        if (!main) return nullptr;
        auto task = std::make_shared<NoteTask>(name + " main", *main);
        lastMain = task;
        return task;
    }
    std::shared_ptr<Blackbox::Tasks::ITask> CreateTaskEnd() override
    {
        return std::make_shared<NoteTask>(name + " end", NoteTask::AFTER::NOTHING);
    }

private:
    std::string name;
    std::optional<NoteTask::AFTER> main;
};

// The action battle with a turn order of its own entries and a laid-out room whose one objective
// is still running, so the battle goes on while Aldren stands.
class TurnLoopTest : public BattleActionFixture {
protected:
    void SetUp() override
    {
        BattleActionFixture::SetUp();
        if (HasFatalFailure()) return;
        turns = scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
        ASSERT_EQ(BattleManager::turnManager, turns);
        layout = room->GetGameObject()->CreateChild("Layout_Loop")->AddComponent<Exploration::RoomTemplate>();
        layout->data.objectives.push_back(std::make_shared<Cindral::Hub::ObjectiveBattle>());
        room->roomTemplate = layout;
        // The task manager's start switches the game's log off; the tests read its errors.
        Brasswick::Engine::Log::SetEnabled(true);
        StandInCalls::Clear();
    }
    void TearDown() override
    {
        BlackboxManager::ClearBlackboxRoutine();
        Cindral::Saves::SaveManager::Unload();
        if (room) room->roomTemplate = nullptr;
        BattleActionFixture::TearDown();
    }

    void StartLoop() { BlackboxManager::StartCleanTask(std::make_shared<TaskBattleTurnEntityNext>()); }
    static std::size_t StackSize() { return BlackboxManager::GetRoutine()->GetRoutines().size(); }
    static void Run(std::shared_ptr<Blackbox::Tasks::ITask> task)
    {
        BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(std::move(task)));
    }

    Battle::TurnManager* turns = nullptr;
    Exploration::RoomTemplate* layout = nullptr;
    LogCapture log;
};

// What is tested: one full turn of the loop and the start of the next.
// Actions: a held entry, an entry without main task and the end of the full turn; start the loop,
// end the held turn as the end-turn button does. Expected: the held turn ends once, its held main
// task gone with the old stack; the entry without main task ends at once and is counted; the full
// turn closes, every entry is ready again and the next full turn begins with the first entry, on
// a stack no deeper than the first turn's.
TEST_F(TurnLoopTest, AFullTurnRunsEachEntryOnceAndTheNextStartsOnACleanStack)
{
    auto held = std::make_shared<NotingEntry>("Held", 20, NoteTask::AFTER::HOLD);
    auto bare = std::make_shared<NotingEntry>("Bare", 10, std::nullopt);
    turns->SetTurnEntities({held, bare, turns->endTurn});
    StartLoop();
    Frames(5);
    EXPECT_EQ(turns->GetCurrentTurnEntity(), held);
    EXPECT_EQ(Notes({"Held", "Bare"}), (Texts{"Held begin", "Held main"}));
    const std::size_t depth = StackSize();
    std::weak_ptr<Blackbox::Tasks::ITask> firstMain = held->lastMain;
    ASSERT_FALSE(firstMain.expired());

    StandInCalls::Clear();
    // The full turn's end is heard by its event, raised once the full turn's work is done.
    static const auto heardFullTurnEnd = [] { StandInCalls::Note("full turn end"); };
    Brasswick::Delegates::Delegate<> onFullTurnEnd(+heardFullTurnEnd);
    Battle::Tasks::TaskBattleFullTurnEnd::OnExecute.Add(onFullTurnEnd);
    BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(std::make_shared<TaskBattleTurnEntityExecuteEnd>()));
    Frames(20);
    Battle::Tasks::TaskBattleFullTurnEnd::OnExecute.Remove(onFullTurnEnd);
    EXPECT_EQ(Notes({"Held", "Bare", "full turn end"}),
              (Texts{"Held end", "Bare begin", "Bare end", "full turn end", "Held begin", "Held main"}));
    EXPECT_TRUE(firstMain.expired()) << "the ended turn's control is dropped";
    EXPECT_EQ(turns->GetCurrentTurnEntity(), held);
    EXPECT_EQ(held->GetNbExecution(), 1);
    EXPECT_EQ(bare->GetNbExecution(), 1);
    EXPECT_EQ(turns->endTurn->GetNbExecution(), 1);
    for (const auto& entry : turns->GetTurnEntities()) EXPECT_FALSE(entry->IsExecuted());
    EXPECT_LE(StackSize(), depth);
}

// What is tested: the loop without what it runs on.
// Actions: no turn manager, no battle room, a room without layout; start the loop.
// Expected: an error naming what is missing, no entry begun, no restart.
TEST_F(TurnLoopTest, WithoutTurnManagerOrRoomTheLoopStopsWithAnError)
{
    auto held = std::make_shared<NotingEntry>("Held", 20, NoteTask::AFTER::HOLD);
    turns->SetTurnEntities({held, turns->endTurn});
    const struct {
        const char* name;
        std::function<void()> unset;
        std::function<void()> reset;
        const char* error;
    } rows[] = {
        {"no turn manager", [] { BattleManager::turnManager = nullptr; }, [this] { BattleManager::turnManager = turns; },
         "no turn manager"},
        {"no room", [] { BattleManager::room = nullptr; }, [this] { BattleManager::room = room; }, "no battle room"},
        {"no layout", [this] { room->roomTemplate = nullptr; }, [this] { room->roomTemplate = layout; },
         "the battle room has no layout"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.unset();
        StandInCalls::Clear();
        log.entries.clear();
        StartLoop();
        Frames(5);
        EXPECT_TRUE(Notes({"Held"}).empty()) << "no entry begun";
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"[TaskBattleTurnEntityNext]", row.error}), 1);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 1) << "the cycle stops at its start";
        row.reset();
    }
}

// What is tested: a delayed turn, a resumed turn and a battle over at a cycle's start.
// Actions: delay the held entry (the only open one besides the end of the full turn), end it when
// it comes back; then resume the current entry as a restored battle does; then empty the room's
// objectives and start a cycle. Expected: the delayed entry ranks first, stays not executed
// and comes back at once, before the full turn closes, without its begin task run twice; the
// resume runs the main task, not the begin; the won cycle sets no entry and begins none.
TEST_F(TurnLoopTest, ADelayedTurnComesBackAndAResumeOrAnEndedBattleSkipsTheBegin)
{
    auto held = std::make_shared<NotingEntry>("Held", 20, NoteTask::AFTER::HOLD);
    turns->SetTurnEntities({held, turns->endTurn});
    StartLoop();
    Frames(5);
    ASSERT_EQ(turns->GetCurrentTurnEntity(), held);
    StandInCalls::Clear();
    BlackboxManager::StartBlackboxRoutine(
        BlackboxManager::Execute(std::make_shared<Battle::Tasks::TaskBattleTurnEntityExecuteDelay>()));
    Frames(10);
    EXPECT_TRUE(held->IsDelayed());
    EXPECT_EQ(held->DelayIndex(), 0) << "the first delayed of the full turn";
    EXPECT_FALSE(held->IsExecuted());
    EXPECT_EQ(turns->GetCurrentTurnEntity(), held) << "the last open entry comes back at once";
    EXPECT_EQ(Notes({"Held"}), (Texts{"Held begin", "Held main"}));
    EXPECT_EQ(turns->endTurn->GetNbExecution(), 0) << "the full turn goes on";

    StandInCalls::Clear();
    BlackboxManager::StartCleanTask(std::make_shared<Battle::Tasks::TaskBattleTurnEntityExecuteCurrent>());
    Frames(5);
    EXPECT_EQ(Notes({"Held"}), Texts{"Held main"});

    layout->data.objectives.clear();
    DungeonManager::testMod = DungeonManager::TEST_MOD::ROOM;
    turns->SetTurnEntity(nullptr);
    StandInCalls::Clear();
    int closes = 0;
    Brasswick::Delegates::Delegate<> closeCounter([&closes] { ++closes; });
    Battle::Tasks::TaskBattleEnd::OnExecute.Add(closeCounter);
    StartLoop();
    Frames(60);
    Battle::Tasks::TaskBattleEnd::OnExecute.Remove(closeCounter);
    EXPECT_EQ(closes, 1) << "the battle is won and closed";
    EXPECT_TRUE(Notes({"Held"}).empty()) << "no entry begun";
    EXPECT_EQ(turns->GetCurrentTurnEntity(), nullptr);
}

// What is tested: the player's input at a turn's edges.
// Actions: leave a handler on the end-turn and delay buttons, as an ended turn's control would;
// begin, end and delay the held turn while a 1 s step still plays. Expected: each task drops the
// handlers before it waits for the timeline, so a press meant for the old turn never reaches the
// next one; the turn is left as it was while the task waits.
TEST_F(TurnLoopTest, EveryBeginEndAndDelayClearsTheInputBeforeItWaits)
{
    using Cindral::Dungeon::UI::InputEvents;
    auto held = std::make_shared<NotingEntry>("Held", 20, NoteTask::AFTER::HOLD);
    turns->SetTurnEntities({held, turns->endTurn});
    StartLoop();
    Frames(5);
    ASSERT_EQ(turns->GetCurrentTurnEntity(), held);

    static const auto stalePress = [] { StandInCalls::Note("stale press"); };
    const Brasswick::Delegates::Delegate<> stale(+stalePress);
    const struct {
        const char* name;
        std::function<std::shared_ptr<Blackbox::Tasks::ITask>()> make;
    } rows[] = {
        {"begin", [&] { return std::make_shared<Battle::Tasks::TaskBattleTurnEntityExecuteBegin>(held); }},
        {"end", [] { return std::make_shared<TaskBattleTurnEntityExecuteEnd>(); }},
        {"delay", [] { return std::make_shared<Battle::Tasks::TaskBattleTurnEntityExecuteDelay>(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        InputEvents::OnBtnEndTurnClicked.Listen(stale);
        InputEvents::OnBtnDelayTurnClicked.Listen(stale);
        OneActionTask host(nullptr);
        host.AppendStep(std::make_shared<Blackbox::Steps::StepWait>(1.0f));
        Run(row.make());
        Frames(3);
        EXPECT_EQ(InputEvents::OnBtnEndTurnClicked.Count(), 0u);
        EXPECT_EQ(InputEvents::OnBtnDelayTurnClicked.Count(), 0u);
        EXPECT_EQ(turns->GetCurrentTurnEntity(), held);
        EXPECT_FALSE(held->IsExecuted());
        EXPECT_FALSE(held->IsDelayed()) << "still waiting for the step";
        InputEvents::OnBtnEndTurnClicked.Dispatch();
        EXPECT_TRUE(Notes({"stale press"}).empty());
        // Back to the held turn for the next row: drop the waiting task and let the step end.
        BlackboxManager::ClearBlackboxRoutine();
        Frames(40);
    }
}

// What is tested: the delay's tutorial.
// Actions: a save whose delay tutorial was never shown; delay the held turn, close the popup;
// delay it again when it comes back. Expected: the popup with the tutorial's message opens
// first and the turn is delayed only once it is closed; the tutorial is then marked ended and
// the second delay shows nothing.
TEST_F(TurnLoopTest, TheFirstDelayShowsItsTutorialUntilClosed)
{
    auto* popup = HeadlessTutorialReader::ShowPopups(*app);
    ASSERT_NE(popup, nullptr);
    auto state = std::make_shared<Cindral::Saves::SaveState>();
    state->dataStarhold = std::make_shared<Cindral::Saves::SaveDataStarhold>();
    state->dataStarhold->story = Cindral::Saves::SaveDataStarholdStory::GetDefault();
    Cindral::Saves::SaveManager::Set(state);
    const auto tutorial = state->dataStarhold->story->tutoBattleEndTurnDelay;
    ASSERT_NE(tutorial, nullptr);
    const auto* library = Entities::StoryLibrary::Instance();
    ASSERT_NE(library, nullptr);
    ASSERT_NE(library->tutoBattleEndTurnDelay, nullptr) << "the configuration names the delay's dialog";

    auto held = std::make_shared<NotingEntry>("Held", 20, NoteTask::AFTER::HOLD);
    turns->SetTurnEntities({held, turns->endTurn});
    StartLoop();
    Frames(5);
    ASSERT_EQ(turns->GetCurrentTurnEntity(), held);
    lanes.Clear();
    Run(std::make_shared<Battle::Tasks::TaskBattleTurnEntityExecuteDelay>());
    lanes.Frames(*app, 5);
    const auto popups = [this] {
        std::vector<Timelines::StepUITutorialPopup*> found;
        for (const auto& entry : lanes.All()) {
            if (auto* popup = entry.As<Timelines::StepUITutorialPopup>()) found.push_back(popup);
        }
        return found;
    };
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_TRUE(popup->InProgress());
    EXPECT_EQ(HeadlessTutorialReader::Texts(popups().front()->GetMessages()),
              HeadlessTutorialReader::Texts(library->tutoBattleEndTurnDelay->messages));
    lanes.Frames(*app, 10);
    EXPECT_FALSE(held->IsDelayed()) << "the delay waits for the popup";

    popup->Skip();
    lanes.Frames(*app, 10);
    EXPECT_TRUE(tutorial->isEnded);
    EXPECT_TRUE(held->IsDelayed());
    EXPECT_EQ(turns->GetCurrentTurnEntity(), held) << "the last open entry comes back at once";

    Run(std::make_shared<Battle::Tasks::TaskBattleTurnEntityExecuteDelay>());
    lanes.Frames(*app, 10);
    EXPECT_EQ(popups().size(), 1u) << "shown once per save";
}

} // namespace
