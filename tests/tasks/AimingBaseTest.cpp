#include "../blackbox/GameEffectFixture.h"
#include "support/LaneReader.h"
#include "support/StandInNotes.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/BlackboxRoutine.h"
#include "blackbox/BlackboxText.h"
#include "blackbox/IStep.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "data/BuffBlessedWeapons.h"
#include "data/BuffContainer.h"
#include "data/Equipment.h"
#include "data/EquipmentContainer.h"
#include "data/EquipmentInstance.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "data/SkillInstance.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/StoryLibrary.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/GameContextTemporary.h"
#include "framework/input/InputManager.h"
#include "framework/input/InputProvider.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "support/ContextSingletons.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/unitturn/TaskINodeSkillableLumivellVision.h"
#include "tasks/unitturn/TaskINodeSkillableSkillCanticleSelectPrepare.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"
#include "ui/contexts/GameContextBattleControlSkill.h"
#include "ui/contexts/GameContextBattleControlSkillUse.h"
#include "ui/StoryDialog.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"
#include "ui/input/InputProviderComputer.h"
#include "tasks/TouchButtonsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Brasswick::Input::InputEnum;
using Brasswick::Input::InputManager;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Cindral::Dungeon::Blackbox::StandInCalls;
using Cindral::Dungeon::Blackbox::Tasks::TaskConfig;
using Cindral::Dungeon::Data::ISkill;
using Cindral::Dungeon::Data::SkillInstance;
using Cindral::Dungeon::UI::GameContextBattleControlSkill;
using Cindral::Dungeon::UI::GameContextBattleControlSkillUse;
using Cindral::Dungeon::UI::InputContextControlSkill;
using Cindral::Dungeon::UI::InputInterpreterUIBtnTouch;
using Cindral::Dungeon::UI::UIBtnTouch;
using Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableLumivellVision;
using Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillCanticleSelectPrepare;
using Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillPrepare;

// An aiming task whose answers the test picks, counting its own cancels.
class ProbeAim : public TaskINodeSkillableSkillPrepare {
public:
    ProbeAim(Cindral::Dungeon::Entities::INodeSkillable* owner, ISkill* skill)
        : TaskINodeSkillableSkillPrepare(owner, skill)
    {
    }
    bool HasCustomCancel() const override { return customCancel; }
    void DoCancel() override { ++cancels; }
    bool CanShowSkillInfo() const override { return showInfo; }
    bool LumivellDisplayGroundTiles() const override { return groundTiles; }

    bool customCancel = false;
    bool showInfo = true;
    bool groundTiles = false;
    int cancels = 0;
};

// Every raw input raised through the provider, with its over-the-interface flag.
std::vector<std::pair<InputEnum::RAW, bool>> raisedInputs;
void RecordRaw(InputEnum::RAW raw, bool overUi)
{
    raisedInputs.emplace_back(raw, overUi);
}

// A vexil warrior of the sample content on a side with cognition points, in the battle scene,
// with the mission's input contexts and game contexts loaded; the task manager's frame (its
// timeline, then its routine stack) is played by Frame, a frame at a time.
class AimingBaseTest : public GameEffectFixture {
protected:
    void SetUp() override
    {
        GameEffectFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* folder : {"aiming", "equipment"}) {
            const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / folder);
            ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        }
        contexts = content.Named<GameContextSystem>("GameContextSystem");
        ASSERT_NE(contexts, nullptr);
        contexts->SetupInstance();
        GameContextSystem::Load();
        ASSERT_TRUE(GameContextBattleControlSkill::Instance() && GameContextBattleControlSkillUse::Instance());
        InputManager::Initialize(nullptr, std::make_shared<Cindral::Dungeon::UI::InputConfigCindral>(),
                                 std::make_shared<Cindral::Dungeon::UI::InputProviderComputer>());
        Brasswick::Input::InputProvider::OnInputAction.Listen(&RecordRaw);

        side = scene->CreateGameObject("SideVexil")->AddComponent<Cindral::Dungeon::Entities::NodePlayer>();
        side->GetNodePlayerData()->player = vexil;
        Cindral::Dungeon::Exploration::DungeonManager::players.push_back(side);
        unit = Warrior("Warrior", 3, 3);
        ASSERT_NE(unit, nullptr);
        ASSERT_EQ(unit->GetNodePlayer(), side);

        TaskTests::TouchButtons::Install();
        StandInCalls::Clear();
        TaskTests::TouchButtons::SetValidateShown(false);
        raisedInputs.clear();
    }

    void TearDown() override
    {
        BlackboxManager::ClearBlackboxRoutine();
        Brasswick::Input::InputProvider::OnInputAction.Clean();
        InputManager::Destroy();
        GameContextBattleControlSkill::Instance()->SetInstance(nullptr);
        GameContextBattleControlSkillUse::Instance()->SetInstance(nullptr);
        ForgetContextSingletons();
        Cindral::Saves::SaveManager::Unload();
        Cindral::Dungeon::Exploration::DungeonManager::players.clear();
        TaskTests::TouchButtons::SetValidateShown(false);
        StandInCalls::Clear();
        GameEffectFixture::TearDown();
    }

    // One frame of the task manager: its timeline plays, then its routines move on. The steps
    // queued on the way are read into lanes.
    void Frame(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) {
            lanes.Record();
            app->Tick();
            Timeline()->Update(1.0f / 30.0f);
            BlackboxManager::GetRoutine()->Update();
            lanes.Record();
        }
    }
    void Start(const std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask>& task)
    {
        BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(task));
    }
    // The classes of the steps waiting on the default lane, in queue order; the queue is
    // emptied afterwards by playing it out.
    std::vector<std::string> Queued()
    {
        std::vector<std::string> names;
        for (const auto& layer : Timeline()->GetLayers()) {
            for (const auto& subLayer : layer->GetSubLayers()) {
                for (const auto& step : subLayer->GetSteps()) {
                    names.push_back(Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*step)));
                }
            }
        }
        return names;
    }
    void PlayOut()
    {
        for (int frame = 0; frame < 60 && !NothingQueued(); ++frame) Frame();
        EXPECT_TRUE(NothingQueued());
    }
    // A skill of the unit made from the named asset, without an item.
    std::shared_ptr<ISkill> Skill(const std::string& name)
    {
        auto asset = content.Named<Cindral::Dungeon::Data::Skill>(name);
        EXPECT_NE(asset, nullptr) << name;
        auto skill = std::make_shared<SkillInstance>(asset, false);
        skill->Initialize(nullptr, unit);
        unit->GetSkills().Add(skill);
        return skill;
    }
    // The main skill of an item whose weapon spirit is angry from the start.
    std::shared_ptr<ISkill> RagingSkill()
    {
        auto item = std::make_shared<Cindral::Dungeon::Data::EquipmentInstance>(
            content.Named<Cindral::Dungeon::Data::Equipment>("Test Restless Blade"), false);
        item->Initialize(unit);
        unit->GetEquipments().Add(item);
        auto skill = *item->GetAdditionalSkills().begin();
        unit->GetSkills().Add(skill);
        return skill;
    }
    void Points(int points) { side->GetNodePlayerData()->tacticalPoint = points; }
    static InputInterpreterUIBtnTouch* Button()
    {
        return InputManager::Get<InputContextControlSkill, InputInterpreterUIBtnTouch>();
    }

    std::shared_ptr<GameContextSystem> contexts;
    Cindral::Dungeon::Entities::NodePlayer* side = nullptr;
    Cindral::Dungeon::Entities::NodeVexilWarrior* unit = nullptr;
    LaneReader lanes;
};

// Activation in each of its forms, then the routine's clean step, as queued when the task starts.
// Actions: start the aiming of a skill with and without the use prompt, with an angry spirit
// with and without the blessed-weapons buff, and with the info panel refused; play it out.
// Expected: the queue and the stand-in notes in the designed order, and the contexts it set.
TEST_F(AimingBaseTest, ActivationQueuesContextsPanelsAndCancelInOrder)
{
    const std::string input = "StepInputContext";
    const struct {
        const char* name;
        bool raging;
        const char* skill;
        bool blessed;
        bool showInfo;
        bool useContext;
        std::vector<std::string> queued;
        std::vector<std::string> notes;
    } rows[] = {
        {"use prompt", false, "Sample Shot", false, true, true,
         {input, "StepGameContextReset", "StepGameContext", "StepUISkillInfoShow", "StepUIBtnTouchCancelShow",
          "StepNodeCleanTriggerEvents"},
         {"StepUISkillInfoShow Sample Shot aimed"}},
        {"no use prompt", false, "Test Aim Costly", false, true, false,
         {input, "StepGameContextReset", "StepGameContext", "StepUISkillInfoShow", "StepUIBtnTouchCancelShow",
          "StepNodeCleanTriggerEvents"},
         {"StepUISkillInfoShow Test Aim Costly aimed"}},
        {"angry spirit", true, nullptr, false, true, false,
         {input, "StepGameContextReset", "StepGameContext", "StepUIVessantShow", "StepUISkillInfoShow",
          "StepUIBtnTouchCancelShow", "StepNodeCleanTriggerEvents"},
         {"StepUISkillInfoShow Test Spirit Strike aimed"}},
        {"info refused", false, "Sample Shot", false, false, true,
         {input, "StepGameContextReset", "StepGameContext", "StepUIBtnTouchCancelShow", "StepNodeCleanTriggerEvents"},
         {}},
        {"angry spirit, blessed weapons", true, nullptr, true, true, false,
         {input, "StepGameContextReset", "StepGameContext", "StepUIVessantShow", "StepUISkillInfoShow",
          "StepUIBtnTouchCancelShow", "StepNodeCleanTriggerEvents"},
         {"StepUISkillInfoShow Test Spirit Strike aimed"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StandInCalls::Clear();
        lanes.Clear();
        if (row.blessed) unit->GetBuffs().Add(std::make_shared<Cindral::Dungeon::Data::BuffBlessedWeapons>());
        const auto skill = row.raging ? RagingSkill() : Skill(row.skill);
        auto aim = std::make_shared<ProbeAim>(unit, skill.get());
        aim->showInfo = row.showInfo;
        Start(aim);
        EXPECT_THAT(Queued(), ElementsAreArray(row.queued));
        EXPECT_EQ(BlackboxManager::GetSubTask<TaskINodeSkillableSkillPrepare>(false), aim);
        PlayOut();
        // The tooltip's step reads on the lane, the steps that still note by their note, in the
        // row's order.
        std::vector<std::string> shown = StandInNotes::Notes({"Step"});
        for (const std::string& info : lanes.TextsOf({"StepUISkillInfoShow"})) shown.push_back(info);
        EXPECT_THAT(shown, ElementsAreArray(row.notes));
        EXPECT_TRUE(InputManager::HasContext<InputContextControlSkill>());
        EXPECT_EQ(GameContextSystem::HasContext(GameContextBattleControlSkillUse::Instance()), row.useContext);
        EXPECT_EQ(GameContextSystem::HasContext(GameContextBattleControlSkill::Instance()), !row.useContext);
        // Suspended, so the next row's start drops it without its hides.
        BlackboxManager::Deactivate(TaskConfig::SUBTASK_TYPE::SKILL);
        PlayOut();
    }
}

// The aiming routine: the clean step, one frame, then the prepared flag and the recorded cost.
// Actions: aim skills with a cost of 3 (and 1 plus the weapon modifier) on sides holding 0, 1
// and 5 points, and a skill without a cost behaviour, whose record holds 7 beforehand.
// Expected: not prepared before the next frame; then prepared, with the cost held to the side's
// points (0 to 3 here) and the record of the skill without a cost left at 7.
TEST_F(AimingBaseTest, TheRoutineWaitsAFrameThenRecordsTheCostHeldToTheSidesPoints)
{
    const struct {
        const char* skill;
        int points;
        int recorded;
    } rows[] = {
        {"Test Aim Costly", 1, 1}, {"Test Aim Costly", 5, 3}, {"Test Aim Costly", 0, 0},
        {"Test Aim Costly", 3, 3}, {"Test Aim Plain", 5, 7},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.skill << " with " << row.points << " points");
        Points(row.points);
        const auto skill = Skill(row.skill);
        skill->GetData()->nbCognitionPointSpent = 7;
        auto aim = std::make_shared<TaskINodeSkillableSkillCanticleSelectPrepare>(unit, skill.get());
        unit->Get()->TriggerEvent("Hit");
        // The dispatch runs at once, up to the routine's wait for the next frame.
        Start(aim);
        EXPECT_FALSE(aim->IsPrepared());
        EXPECT_EQ(skill->GetData()->nbCognitionPointSpent, 7) << "nothing before the frame has passed";
        EXPECT_TRUE(unit->Get()->CheckTriggerEvent("Hit")) << "the clean step plays in the next frame";
        Frame();
        EXPECT_TRUE(aim->IsPrepared());
        EXPECT_EQ(skill->GetData()->nbCognitionPointSpent, row.recorded);
        EXPECT_FALSE(unit->Get()->CheckTriggerEvent("Hit")) << "the unit's raised events were forgotten";
        EXPECT_EQ(side->GetNodePlayerData()->tacticalPoint, row.points) << "aiming spends nothing";
        PlayOut();
    }
}

// The weapon-spirit tutorial of an angry spirit, once per campaign.
// Actions: with a campaign whose state is open and the story library's dialog, aim the raging
// skill twice; then aim a calm skill; then aim without a campaign.
// Expected: the popup with the dialog's first message on the first aiming only, the state ended;
// nothing for the calm skill, nothing (and no fault) without a campaign.
TEST_F(AimingBaseTest, AnAngrySpiritShowsItsTutorialUntilTheStateHasEnded)
{
    auto* library = scene->CreateGameObject("StoryLibrary")->AddComponent<Cindral::Dungeon::Entities::StoryLibrary>();
    library->tutoBattleVessant = content.Named<Cindral::UI::StoryDialog>("StoryDialog_TutoBattleVessant");
    ASSERT_NE(library->tutoBattleVessant, nullptr);
    ASSERT_EQ(Cindral::Dungeon::Entities::StoryLibrary::Instance(), library);
    auto campaign = Cindral::Saves::SaveState::Create(0, Cindral::Saves::SaveState::Data::TYPE::NORMAL);
    Cindral::Saves::SaveManager::Set(campaign);
    auto state = campaign->dataStarhold->story->tutoBattleVessant;
    ASSERT_NE(state, nullptr);
    state->isEnded = false;

    const auto raging = RagingSkill();
    const auto calm = Skill("Test Aim Plain");
    const auto aimAndCount = [&](ISkill* skill) {
        StandInCalls::Clear();
        Start(std::make_shared<TaskINodeSkillableSkillCanticleSelectPrepare>(unit, skill));
        Frame(3);
        PlayOut();
        return StandInNotes::Notes({"TutorialPopup"});
    };
    EXPECT_THAT(aimAndCount(raging.get()), ElementsAre("TutorialPopup Story/TutoBattleVessant"));
    EXPECT_TRUE(state->isEnded);
    EXPECT_THAT(aimAndCount(raging.get()), ElementsAre()) << "the state has ended";
    state->isEnded = false;
    EXPECT_THAT(aimAndCount(calm.get()), ElementsAre()) << "a calm spirit, or none, shows nothing";
    Cindral::Saves::SaveManager::Unload();
    EXPECT_THAT(aimAndCount(raging.get()), ElementsAre()) << "no campaign";
}

// The data-net overlay and the suspension of the aiming.
// Actions: a suspended overlay sub-task showing names and tiles; aim (with ground tiles asked
// and not); suspend the SKILL sub-tasks; resume them.
// Expected: the overlay told no names and the skill's tile flag, and resumed; the suspension
// queues the hide steps in the designed order and suspends the overlay; the return queues the
// whole activation again, without the clean step of the routine.
TEST_F(AimingBaseTest, TheOverlayIsToldAndResumedAndASuspensionUndoesTheActivation)
{
    for (const bool tiles : {false, true}) {
        SCOPED_TRACE(tiles ? "ground tiles" : "no ground tiles");
        auto overlay = std::make_shared<TaskINodeSkillableLumivellVision>(unit);
        Start(overlay);
        Frame();
        BlackboxManager::Deactivate(TaskConfig::SUBTASK_TYPE::LUMIVELL);
        ASSERT_FALSE(overlay->IsShown());
        overlay->SetDisplayName(true);
        overlay->SetGroundTiles(!tiles);

        const auto skill = RagingSkill();
        auto aim = std::make_shared<ProbeAim>(unit, skill.get());
        aim->groundTiles = tiles;
        Start(aim);
        Frame(3);
        EXPECT_FALSE(overlay->GetDisplayName());
        EXPECT_EQ(overlay->GetGroundTiles(), tiles);
        EXPECT_TRUE(overlay->IsShown());
        PlayOut();

        BlackboxManager::Deactivate(TaskConfig::SUBTASK_TYPE::SKILL);
        EXPECT_FALSE(overlay->IsShown());
        // The overlay's hide comes first: the look off, the unit's text (its own health stays).
        EXPECT_THAT(Queued(), ElementsAre("StepLumivellDeactivate", "StepHUDINodeTextInfoForceHide",
                                          "StepHUDGridHighlightedNodeInLumivellHide", "StepUIVessantHide", "StepUISkillInfoHide",
                                          "StepUIBtnTouchUseHide", "StepUIBtnTouchCancelHide"));
        PlayOut();
        EXPECT_EQ(Button()->OnCancel.Count(), 0u) << "the cancel is unwired while suspended";

        BlackboxManager::Activate(TaskConfig::SUBTASK_TYPE::SKILL);
        EXPECT_TRUE(overlay->IsShown());
        EXPECT_THAT(Queued(), ElementsAre("StepInputContext", "StepGameContextReset", "StepGameContext", "StepLumivellActivate",
                                          "StepHUDINodeDestroyableHealthShow", "StepUIVessantShow", "StepUISkillInfoShow",
                                          "StepUIBtnTouchCancelShow"));
        EXPECT_EQ(Button()->OnCancel.Count(), 1u);
        PlayOut();
        EXPECT_TRUE(aim->IsPrepared());
        BlackboxManager::Deactivate(TaskConfig::SUBTASK_TYPE::SKILL);
        PlayOut();
        BlackboxManager::ClearBlackboxRoutine();
    }
}

// The touch cancel button while aiming, and a task that handles cancel itself.
// Actions: press the button with the validate button shown and hidden, then after the task is
// stopped; and aim with a task that answers true to HasCustomCancel, press, suspend.
// Expected: validate shown: the task's own cancel; hidden: the raw touch cancel raised once over
// the interface (it does not come back to the button); stopped: nothing. The custom task shows
// and hides no cancel button, is never wired and never cancelled.
TEST_F(AimingBaseTest, TheTouchCancelCancelsOrRaisesTheRawCancelOnceAndACustomCancelIsLeftAlone)
{
    const auto skill = Skill("Sample Shot");
    auto aim = std::make_shared<ProbeAim>(unit, skill.get());
    Start(aim);
    Frame(3);
    PlayOut();
    ASSERT_EQ(Button()->OnCancel.Count(), 1u);

    TaskTests::TouchButtons::SetValidateShown(true);
    Button()->PressCancel();
    EXPECT_EQ(aim->cancels, 1);
    EXPECT_TRUE(raisedInputs.empty());

    TaskTests::TouchButtons::SetValidateShown(false);
    Button()->PressCancel();
    EXPECT_EQ(aim->cancels, 1);
    EXPECT_THAT(raisedInputs, ElementsAre(std::make_pair(InputEnum::RAW::CANCEL_TOUCH, true)));

    // Another aiming stops this one: its last deactivation unwires it.
    auto custom = std::make_shared<ProbeAim>(unit, skill.get());
    custom->customCancel = true;
    StandInCalls::Clear();
    lanes.Clear();
    Start(custom);
    Frame(3);
    PlayOut();
    raisedInputs.clear();
    EXPECT_EQ(Button()->OnCancel.Count(), 0u);
    Button()->PressCancel();
    TaskTests::TouchButtons::SetValidateShown(true);
    Button()->PressCancel();
    EXPECT_EQ(aim->cancels, 1) << "the stopped task hears nothing";
    EXPECT_EQ(custom->cancels, 0);
    EXPECT_TRUE(raisedInputs.empty());
    BlackboxManager::Deactivate(TaskConfig::SUBTASK_TYPE::SKILL);
    PlayOut();
    BlackboxManager::Activate(TaskConfig::SUBTASK_TYPE::SKILL);
    PlayOut();
    std::vector<std::string> touch;
    for (const auto& entry : lanes.All()) {
        if (entry.kind.rfind("StepUIBtnTouch", 0) == 0) touch.push_back(entry.kind);
    }
    EXPECT_THAT(touch, ElementsAre("StepUIBtnTouchUseHide", "StepUIBtnTouchCancelHide", "StepUIBtnTouchUseHide"))
        << "the stopped task's hides, then the custom task's use hide and no cancel button shown or hidden";
}

} // namespace
