#include "tasks/SkillBarFixture.h"

#include "support/CanticleWindowPlayer.h"
#include "support/LogCapture.h"

#include "blackbox/BlackboxText.h"
#include "data/SkillData.h"
#include "hub/Canticle.h"
#include "hub/Mission.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/unitturn/TaskUICanticle.h"
#include "tasks/unitturn/TaskUIControl.h"
#include "tasks/unitturn/TaskUIEndTurn.h"
#include "timelines/StepUIBtnTurnEndDisable.h"
#include "timelines/StepUIBtnTurnEndTurnShow.h"
#include "ui/contexts/GameContextBattleControlMeLumivell.h"
#include "ui/input/InputInterpreterGamepad.h"
#include "ui/input/InputInterpreterUI.h"
#include "ui/input/InputInterpreterUICanticle.h"

#include <gmock/gmock.h>

namespace SkillBarTests {
namespace {

using ::testing::ElementsAre;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Dungeon::UI::ControllerManager;
using Cindral::Dungeon::UI::InputContextControlSkill;
using Cindral::Dungeon::UI::InputContextControlUnit;
using Cindral::Dungeon::UI::InputInterpreterGamepad;
using Cindral::Dungeon::UI::InputInterpreterUI;
using Cindral::Dungeon::UI::InputInterpreterUICanticle;
using Cindral::Dungeon::UnitTurn::Tasks::TaskUICanticle;
using Cindral::Dungeon::UnitTurn::Tasks::TaskUIControl;
using Cindral::Dungeon::UnitTurn::Tasks::TaskUIEndTurn;
using SUBTASK_TYPE = Cindral::Dungeon::Blackbox::Tasks::TaskConfig::SUBTASK_TYPE;

// A plain task that takes over as main task, as the next control pass or a skill does.
class PlainTask : public Cindral::Dungeon::Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override { co_return; }
};

// The sample battle of the skill bar with a move skill and a plain skill of the turn-interface
// content given to the commander.
class TurnUiTest : public SkillBarFixture {
protected:
    void SetUp() override
    {
        SkillBarFixture::SetUp();
        if (HasFatalFailure()) return;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "turnui");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        move = Give("Test Turn Move");
        strike = Give("Test Turn Strike");
        ASSERT_TRUE(move && strike);
        // The buttons' show step reads with its form: "StepUIBtnTurnEndTurnShow delay" or "... end".
        lanes.Describe<Cindral::Dungeon::Timelines::StepUIBtnTurnEndTurnShow>(
            [](const Cindral::Dungeon::Timelines::StepUIBtnTurnEndTurnShow& step) { return step.GetDelay() ? "delay" : "end"; });
    }
    void TearDown() override
    {
        DungeonManager::Clean();
        SkillBarFixture::TearDown();
    }

    // How many handlers the five end-turn events hold on a control context.
    template <class TContext>
    static std::vector<std::size_t> EndTurnHandlers()
    {
        const auto* bar = Action<TContext>();
        const auto* pad = InputManager::Get<TContext, InputInterpreterGamepad>();
        return {bar->OnBtnDelayTurnClicked.Count(), bar->OnBtnFinishTurnClicked.Count(), bar->OnBtnEndTurnClicked.Count(),
                pad->OnDownAction.Count(), pad->OnUpAction.Count()};
    }
    static InputInterpreterUICanticle* CanticleButton()
    {
        return InputManager::Get<InputContextControlUnit, InputInterpreterUICanticle>();
    }
    std::shared_ptr<Cindral::Hub::Canticle> Power(const std::string& name)
    {
        auto canticle = content.Named<Cindral::Hub::Canticle>(name);
        EXPECT_NE(canticle, nullptr) << name;
        return canticle;
    }
    // The class of the task manager's main task, empty without one.
    static std::string MainTask()
    {
        const auto task = BlackboxManager::GetCurrentTask();
        return task ? Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*task)) : std::string();
    }
    // Drops the control layer as a fresh main task does and plays its steps.
    void ReplaceLayer()
    {
        BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(std::make_shared<PlainTask>()));
        Frame(3);
        // What the old layer queued plays out (a panel step without its panel takes a frame more).
        for (int frame = 0; frame < 60 && !Timeline()->IsEmpty(); ++frame) Frame();
    }

    Data::ISkill* move = nullptr;
    Data::ISkill* strike = nullptr;
};

// Whether the turn can still be delayed, one row per turn state.
struct DelayCase {
    const char* name;
    bool entry;
    bool delayed;
    float moveNbUse;
    int moveNbUseInTurn;
    int strikeNbUseInTurn;
    float strikeNbUse;
    bool strikeDisabled;
    bool canDelay;
};

class TurnUiDelayTest : public TurnUiTest, public ::testing::WithParamInterface<DelayCase> {};

// What is tested: CanDelay over the turn entry and the counters of the unit's skills.
// Actions: set the entry and counters of the row, ask CanDelay.
// Expected: the row's answer.
TEST_P(TurnUiDelayTest, CanDelayFollowsTheEntryAndTheSkillsUsedThisTurn)
{
    const DelayCase& row = GetParam();
    if (!row.entry) turnManager->SetTurnEntity(nullptr);
    if (row.delayed) turnManager->GetCurrentTurnEntity()->IsDelayed(true);
    move->GetData()->nbUse = row.moveNbUse;
    move->GetData()->nbUseInTurn = row.moveNbUseInTurn;
    strike->GetData()->nbUseInTurn = row.strikeNbUseInTurn;
    strike->GetData()->nbUse = row.strikeNbUse;
    if (row.strikeDisabled) commander->Record().skills.Disable(skills.back());

    EXPECT_EQ(TaskUIEndTurn::CanDelay(commander), row.canDelay);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TurnUiDelayTest,
    ::testing::Values(DelayCase{"FreshTurn", true, false, 0.0f, 0, 0, 0.0f, false, true},
                      DelayCase{"NoCurrentEntry", false, false, 0.0f, 0, 0, 0.0f, false, false},
                      DelayCase{"EntryAlreadyDelayed", true, true, 0.0f, 0, 0, 0.0f, false, false},
                      DelayCase{"MovedPartOfAStep", true, false, 0.25f, 0, 0, 0.0f, false, false},
                      // The move counts by distance: a started extra use that walked nothing is no move.
                      DelayCase{"MoveUseStartedNotWalked", true, false, 0.0f, 1, 0, 0.0f, false, true},
                      DelayCase{"OtherSkillUsed", true, false, 0.0f, 0, 1, 0.0f, false, false},
                      // Any other skill counts by its uses in the turn, not by its use counter.
                      DelayCase{"OtherSkillCounterOnly", true, false, 0.0f, 0, 0, 1.0f, false, true},
                      DelayCase{"DisabledSkillUsed", true, false, 0.0f, 0, 1, 0.0f, true, true}),
    [](const ::testing::TestParamInfo<DelayCase>& info) { return std::string(info.param.name); });

// What is tested: the end-turn task shows the buttons, listens on both control contexts, and
// a fresh main task takes it all down.
// Actions: run a control pass on a fresh turn; replace the layer with a plain task.
// Expected: the delay form, five handlers on each context, no shine while a skill is usable;
// then disable, handlers gone, shine stopped.
TEST_F(TurnUiTest, EndTurnShowsTheButtonsListensOnBothContextsAndLetsGo)
{
    ASSERT_NE(Control(), nullptr);
    const std::vector<std::size_t> once(5, 1u);
    EXPECT_THAT(lanes.TextsOf(Names{"StepUIBtnTurnEndTurnShow"}), ElementsAre("StepUIBtnTurnEndTurnShow delay"));
    EXPECT_TRUE(lanes.TextsOf(Names{"StepUIBtnTurnEndTurnStartNoMoreAction"}).empty()) << "no shine while a skill is usable";
    EXPECT_EQ(EndTurnHandlers<InputContextControlUnit>(), once);
    EXPECT_EQ(EndTurnHandlers<InputContextControlSkill>(), once);

    StandInCalls::Clear();
    lanes.Clear();
    ReplaceLayer();
    EXPECT_FALSE(lanes.Of<Cindral::Dungeon::Timelines::StepUIBtnTurnEndDisable>().empty());
    EXPECT_THAT(lanes.TextsOf(Names{"StepUIBtnTurnEndTurnStopNoMoreAction"}), ::testing::Contains("StepUIBtnTurnEndTurnStopNoMoreAction"));
    const std::vector<std::size_t> none(5, 0u);
    EXPECT_EQ(EndTurnHandlers<InputContextControlUnit>(), none);
    EXPECT_EQ(EndTurnHandlers<InputContextControlSkill>(), none);
}

// What is tested: a unit that has used a skill gets the end form, and one whose only usable
// skill is its move gets the no-more-action shine.
// Actions: use the strike, run a pass; then leave only the move enabled, run a pass.
// Expected: the end form first; then the end form and the shine start.
TEST_F(TurnUiTest, EndTurnShowsTheEndFormAfterAUseAndShinesWithOnlyTheMoveLeft)
{
    strike->GetData()->nbUseInTurn = 1;
    ASSERT_NE(Control(), nullptr);
    EXPECT_THAT(lanes.TextsOf(Names{"StepUIBtnTurnEndTurnShow"}), ElementsAre("StepUIBtnTurnEndTurnShow end"));
    EXPECT_TRUE(Notes({"StepUIBtnTurnEndTurnStart"}).empty());

    for (const auto& skill : commander->GetSkills().GetEnabledSkills()) {
        if (skill.get() != move) commander->Record().skills.Disable(skill);
    }
    move->GetData()->nbUse = 0.5f;
    StandInCalls::Clear();
    lanes.Clear();
    ASSERT_NE(Control(), nullptr);
    // The buttons are shown before they shine.
    EXPECT_THAT(lanes.TextsOf(Names{"StepUIBtnTurnEndTurnShow", "StepUIBtnTurnEndTurnStartNoMoreAction"}),
                ElementsAre("StepUIBtnTurnEndTurnShow end", "StepUIBtnTurnEndTurnStartNoMoreAction"));
}

// What a click of the turn buttons runs, one row per event and turn state.
struct ClickCase {
    const char* name;
    Brasswick::Delegates::Event<> InputInterpreterUINodeControllableAction::* event;
    bool used;
    const char* task;
};

class TurnUiClickTest : public TurnUiTest, public ::testing::WithParamInterface<ClickCase> {};

// What is tested: the delay, finish and end clicks, from either control context.
// Actions: run a pass (after a use when the row says), raise the row's event on the context, play.
// Expected: the row's battle task takes over as the main task.
TEST_P(TurnUiClickTest, AClickEndsOrDelaysTheTurn)
{
    const ClickCase& row = GetParam();
    if (row.used) move->GetData()->nbUse = 1.0f;
    for (int context = 0; context < 2; ++context) {
        SCOPED_TRACE(context == 0 ? "unit context" : "aiming context");
        ASSERT_NE(Control(), nullptr);
        StandInCalls::Clear();
        auto* bar = context == 0 ? Action<InputContextControlUnit>() : Action<InputContextControlSkill>();
        (bar->*row.event).Invoke();
        Frame(3);
        EXPECT_EQ(MainTask(), row.task);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TurnUiClickTest,
    ::testing::Values(
        ClickCase{"DelayFresh", &InputInterpreterUINodeControllableAction::OnBtnDelayTurnClicked, false,
                  "TaskBattleTurnEntityExecuteDelay"},
        ClickCase{"DelayAfterMove", &InputInterpreterUINodeControllableAction::OnBtnDelayTurnClicked, true,
                  "TaskBattleTurnEntityExecuteEnd"},
        ClickCase{"FinishFresh", &InputInterpreterUINodeControllableAction::OnBtnFinishTurnClicked, false,
                  "TaskBattleTurnEntityExecuteDelay"},
        ClickCase{"FinishAfterMove", &InputInterpreterUINodeControllableAction::OnBtnFinishTurnClicked, true,
                  "TaskBattleTurnEntityExecuteEnd"},
        ClickCase{"EndFresh", &InputInterpreterUINodeControllableAction::OnBtnEndTurnClicked, false,
                  "TaskBattleTurnEntityExecuteEnd"}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

// What is tested: the gamepad's cancel hold drives the delay button only while unit control is
// the top context layer.
// Actions: press and release cancel and submit with control on top; add the overlay layer and
// press and release cancel again.
// Expected: hold start and stop for cancel only; nothing under the overlay.
TEST_F(TurnUiTest, TheGamepadCancelHoldShowsOnlyWithControlOnTop)
{
    ASSERT_NE(Control(), nullptr);
    auto* pad = InputManager::Get<InputContextControlUnit, InputInterpreterGamepad>();
    StandInCalls::Clear();
    lanes.Clear();
    pad->OnDownAction.Invoke(ControllerManager::ACTION::SUBMIT);
    pad->OnUpAction.Invoke(ControllerManager::ACTION::SUBMIT);
    pad->OnDownAction.Invoke(ControllerManager::ACTION::CANCEL);
    pad->OnUpAction.Invoke(ControllerManager::ACTION::CANCEL);
    Frame(2);
    EXPECT_THAT(lanes.TextsOf(Names{"StepUIBtnTurnEndHoldStart", "StepUIBtnTurnEndHoldStop"}),
                ElementsAre("StepUIBtnTurnEndHoldStart", "StepUIBtnTurnEndHoldStop"));

    GameContextSystem::AddLayer(Cindral::Dungeon::UI::GameContextBattleControlMeLumivell::Instance(),
                                Brasswick::GameSystems::Contexts::GameContextIndex::MAIN);
    StandInCalls::Clear();
    pad->OnDownAction.Invoke(ControllerManager::ACTION::CANCEL);
    pad->OnUpAction.Invoke(ControllerManager::ACTION::CANCEL);
    Frame(2);
    EXPECT_TRUE(Notes({"StepUIBtnTurnEndHold"}).empty());
}

// What is tested: the prayer-power button is skipped in the tutorial mission and listens in the
// unit-control context only otherwise.
// Actions: run a pass in a tutorial mission; then in another mission.
// Expected: no task and no handler in the tutorial; one task and one handler after.
TEST_F(TurnUiTest, ThePrayerPowerButtonIsSkippedInTheTutorialMission)
{
    auto tutorial = std::make_shared<Cindral::Hub::Mission>();
    tutorial->isTutorial = true;
    DungeonManager::mission = tutorial;
    ASSERT_NE(Control(), nullptr);
    EXPECT_EQ(BlackboxManager::GetSubTask<TaskUICanticle>(true), nullptr);
    EXPECT_EQ(CanticleButton()->OnCanticleOpenTriggered.Count(), 0u);

    DungeonManager::mission = std::make_shared<Cindral::Hub::Mission>();
    ASSERT_NE(Control(), nullptr);
    EXPECT_NE(BlackboxManager::GetSubTask<TaskUICanticle>(false), nullptr);
    EXPECT_EQ(CanticleButton()->OnCanticleOpenTriggered.Count(), 1u);
}

// What is tested: opening the prayer powers offers the unused ones and restarts the turn.
// Actions: the mission holds three powers, the first used; run a pass, press the button, play;
// then with every power used, run a pass and press again.
// Expected: the choice gets the other two in order with use and base set, the first card picked
// is played and counted used, the control layer is gone, the current entry runs again; with
// none left no window opens, and the entry still runs again.
TEST_F(TurnUiTest, OpeningThePrayerPowersOffersTheUnusedOnesAndRestartsTheTurn)
{
    const auto harvest = Power("Canticle_CiphrantHarvest");
    const auto hushmere = Power("Canticle_Hushmere");
    const auto yssalune = Power("Canticle_Yssalune");
    DungeonManager::canticles = {harvest, hushmere, yssalune};
    DungeonManager::canticlesUsed = DungeonManager::CanticleList{harvest};

    CanticleWindowPlayer::In(*scene);
    ASSERT_NE(Control(), nullptr);
    StandInCalls::Clear();
    LogCapture log;
    const auto restarted = [&] { return log.Count(Brasswick::Engine::LogType::Error, {"[TaskBattleTurnEntityExecuteCurrent]", "the turn loop stops"}) > 0; };
    CanticleButton()->OnCanticleOpenTriggered.Invoke();
    for (int frame = 0; frame < 300 && !restarted(); ++frame) Frame();
    EXPECT_THAT(Notes({"TaskCanticleChoose"}),
                ElementsAre("TaskCanticleChoose Canticle_Hushmere,Canticle_Yssalune use=true base=true commander=none",
                            "TaskCanticleChoose activate Canticle_Hushmere"));
    // The current entry runs again, and on this stage finds no battle laid out.
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"[TaskBattleTurnEntityExecuteCurrent]", "the turn loop stops"}), 1);
    EXPECT_EQ(Layer(), nullptr) << "the choice stopped the control layer";
    EXPECT_EQ(BlackboxManager::GetSubTask<TaskUICanticle>(true), nullptr);
    ASSERT_TRUE(DungeonManager::canticlesUsed.has_value());
    EXPECT_THAT(*DungeonManager::canticlesUsed, ElementsAre(harvest, hushmere));

    DungeonManager::canticlesUsed = DungeonManager::CanticleList{harvest, hushmere, yssalune};
    ASSERT_NE(Control(), nullptr);
    StandInCalls::Clear();
    log.entries.clear();
    CanticleButton()->OnCanticleOpenTriggered.Invoke();
    Frame(3);
    EXPECT_THAT(Notes({"TaskCanticleChoose"}), ElementsAre());
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"[TaskBattleTurnEntityExecuteCurrent]", "the turn loop stops"}), 1);
}

// What is tested: the character bar marks the unit per control context, a portrait click
// changes nothing, and the turn's interface tasks are UI sub-tasks beside the skill bar.
// Actions: run a pass; click the commander's portrait on both contexts, play; replace the layer.
// Expected: two marks and one handler per context; after the clicks the same layer and
// sub-tasks; then two unmarks and no handler.
TEST_F(TurnUiTest, TheCharacterBarMarksTheUnitAndAPortraitClickChangesNothing)
{
    const Names marks{"StepUICharactersSelect", "StepUICharactersUnSelect"};
    lanes.Clear();
    ASSERT_NE(Control(), nullptr);
    EXPECT_THAT(lanes.TextsOf(marks), ElementsAre("StepUICharactersSelect Aldren", "StepUICharactersSelect Aldren"));
    auto* unitUi = InputManager::Get<InputContextControlUnit, InputInterpreterUI>();
    auto* skillUi = InputManager::Get<InputContextControlSkill, InputInterpreterUI>();
    EXPECT_EQ(unitUi->OnBtnNodePlayableClicked.Count(), 1u);
    EXPECT_EQ(skillUi->OnBtnNodePlayableClicked.Count(), 1u);

    const auto* kinds = BlackboxManager::GetSubTasks(SUBTASK_TYPE::UI);
    ASSERT_NE(kinds, nullptr);
    std::vector<const Cindral::Dungeon::Blackbox::Tasks::ITask*> ui;
    for (const auto& task : *kinds) ui.push_back(task.get());
    const auto layer = Layer();
    const auto bar = BlackboxManager::GetSubTask<TaskUIControl<InputContextControlUnit>>(false);
    const auto aimingBar = BlackboxManager::GetSubTask<TaskUIControl<InputContextControlSkill>>(false);
    const auto endTurn = BlackboxManager::GetSubTask<TaskUIEndTurn>(false);
    const auto canticle = BlackboxManager::GetSubTask<TaskUICanticle>(false);
    ASSERT_TRUE(bar && aimingBar && endTurn && canticle && Bar());
    EXPECT_THAT(ui, ::testing::UnorderedElementsAre(bar.get(), aimingBar.get(), Bar().get(), endTurn.get(), canticle.get()));

    StandInCalls::Clear();
    lanes.Clear();
    unitUi->OnBtnNodePlayableClicked.Invoke(commander);
    skillUi->OnBtnNodePlayableClicked.Invoke(commander);
    Frame(3);
    EXPECT_EQ(Layer(), layer);
    EXPECT_EQ(BlackboxManager::GetSubTask<TaskUIControl<InputContextControlUnit>>(false), bar);
    EXPECT_TRUE(Notes({"ActionINodeControllable"}).empty());
    EXPECT_TRUE(lanes.TextsOf(marks).empty());

    ReplaceLayer();
    EXPECT_THAT(lanes.TextsOf(marks), ElementsAre("StepUICharactersUnSelect Aldren", "StepUICharactersUnSelect Aldren"));
    EXPECT_EQ(unitUi->OnBtnNodePlayableClicked.Count(), 0u);
    EXPECT_EQ(skillUi->OnBtnNodePlayableClicked.Count(), 0u);
}

} // namespace
} // namespace SkillBarTests
