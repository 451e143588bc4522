#include "tasks/SkillBarFixture.h"

#include "support/CanticleWindowPlayer.h"

#include "../support/BareSkill.h"
#include "support/TextInfoShown.h"

#include "blackbox/BlackboxManager.h"
#include "data/ActionErrorConfig.h"
#include "data/ISkillInfo.h"
#include "data/Skill.h"
#include "framework/Libraries/UIDungeonLibrary.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "hub/Canticle.h"
#include "data/SkillBehaviourTask.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetsPrepare.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetPrepare.h"
#include "tasks/mission/BlackboxMissionHooks.h"
#include "data/SkillData.h"
#include "hub/Canticle.h"
#include "tasks/unitturn/TaskINodeSkillableSkillCanticleSelectPrepare.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"
#include "ui/battle/UIBtnEquipmentWeapon.h"
#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIPostFX.h"
#include "vfx/VFX.h"

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

namespace SkillBarTests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare;
using Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillPrepare;
using ERROR = Data::ActionErrorConfig::ERROR;
using CONTROLLER_TYPE = Cindral::Dungeon::UI::ControllerManager::CONTROLLER_TYPE;
using Kind = AudioCall::Kind;

// A use check that answers one code and counts how often it is asked.
class ScriptedInfo : public Data::ISkillInfo {
public:
    void SetSkill(Data::ISkill*) override {}
    ERROR CanExecute(bool) const override
    {
        ++asked;
        return code;
    }
    ERROR CanUse(bool) const override { return code; }
    ERROR CanTarget(Cindral::Dungeon::Entities::INode*) const override { return ERROR::NONE; }

    ERROR code = ERROR::NONE;
    mutable int asked = 0;
};

// A skill of the commander whose use check the test scripts, named after a content asset.
class ScriptedSkill : public BareSkill {
public:
    ScriptedSkill(std::shared_ptr<Data::Skill> asset, Entities::INodeSkillable* owner) : asset(std::move(asset)), owner(owner) {}
    std::shared_ptr<Data::Skill> GetRefSkill() const override { return asset; }
    Entities::INodeSkillable* GetNodeSkillable() const override { return owner; }
    const Data::ISkillInfo* GetInfo() const override { return &info; }

    ScriptedInfo info;

private:
    std::shared_ptr<Data::Skill> asset;
    Entities::INodeSkillable* owner;
};

class SkillBarClickTest : public SkillBarFixture {
protected:
    // The aimed skill's task; the move aiming, the turn's default state, is none.
    static std::shared_ptr<TaskINodeSkillableSkillPrepare> Aiming()
    {
        auto aiming = BlackboxManager::GetSubTask<TaskINodeSkillableSkillPrepare>(false);
        if (std::dynamic_pointer_cast<TaskINodeSkillableSkillMovePrepare>(aiming)) return nullptr;
        return aiming;
    }
    static std::shared_ptr<TaskINodeSkillableSkillMovePrepare> Move()
    {
        return BlackboxManager::GetSubTask<TaskINodeSkillableSkillMovePrepare>(false);
    }
    static std::string AimedSkill()
    {
        const auto aiming = Aiming();
        const Data::ISkill* skill = aiming ? aiming->GetSkill() : nullptr;
        return skill && skill->GetRefSkill() ? skill->GetRefSkill()->name : std::string("none");
    }
    void PlayOut()
    {
        for (int frame = 0; frame < 60 && !NothingQueued(); ++frame) Frame();
    }
    static std::string Playing()
    {
        const auto& sound = TaskINodeControllableUiSkillCore::lastPreparedSound;
        return sound && (sound->IsPlaying() || sound->IsStarting()) ? sound->GetEventPath() : std::string("none");
    }
};

// What is tested: an aiming click runs the skill's aiming one frame later, another aiming class
// switches to it, and a second click on the aimed skill goes back to a fresh control pass.
// Actions: click the shot; play; click the cone; play; click the cone again; play.
// Expected: the shot's selection sound at once, blur, focus, panel closed (an attack aiming),
// the shot aimed only after a frame in place of the move aiming; then the cone's sound over
// the shot's, the cone aimed; then the cone's cancel sound, the stack cleared, after a frame a
// new control pass with the move aiming back, the cone's selection sound still playing.
TEST_F(SkillBarClickTest, AnAimingClickAimsAFrameLaterSwitchesKindsAndASecondClickRestartsControl)
{
    Data::ISkill* shot = Give("Test Bar Shot");
    Data::ISkill* cone = Give("Test Bar Cone");
    const auto firstLayer = Control();
    ASSERT_NE(firstLayer, nullptr);
    const auto layer = Layer();
    ASSERT_NE(Move(), nullptr);
    StandInCalls::Clear();
    Recorder().Clear();
    lanes.Clear();

    Action()->OnBtnSkillPrepareClicked.Invoke(shot, true);
    EXPECT_EQ(Playing(), "event:/UI/M_UI_Click") << "the selection sound starts with the click";
    EXPECT_NE(Move(), nullptr) << "nothing runs inside the handler";
    EXPECT_EQ(Aiming(), nullptr) << "one frame later, not in the click's frame";
    Frame();
    EXPECT_EQ(AimedSkill(), "Test Bar Shot");
    EXPECT_NE(dynamic_cast<Cindral::Dungeon::Attacks::Tasks::TaskSkillAttackSingleTargetPrepare*>(Aiming().get()), nullptr);
    EXPECT_EQ(Move(), nullptr) << "the aiming replaced the move aiming";
    PlayOut();
    EXPECT_THAT(lanes.TextsOf(Names{"StepUISkillInfoHide", "StepUISkillInfoShow"}),
                ElementsAre("StepUISkillInfoHide", "StepUISkillInfoShow Test Bar Shot aimed"))
        << "the bar closes the panel, the aiming base opens it again";
    EXPECT_THAT(Notes({"StepUISkill", "TaskSkillAttack"}), ElementsAre());
    EXPECT_THAT(lanes.TextsOf(Names{"StepUISkillBlur", "StepUISkillInfoHide", "StepUISkillsAggroMeleeHide", "StepUISkillInfoShow"}),
                ElementsAre("StepUISkillBlur", "StepUISkillInfoHide", "StepUISkillsAggroMeleeHide", "StepUISkillInfoShow Test Bar Shot aimed"))
        << "the move aiming hides its melee marker between the two";
    EXPECT_THAT(lanes.TextsOf(Names{"StepUISkillBlur", "StepUISkillFocus", "StepUISkillInfoHide"}),
                ElementsAre("StepUISkillBlur", "StepUISkillFocus Test Bar Shot", "StepUISkillInfoHide"))
        << "the clicked skill is focused once the bar is blurred";

    StandInCalls::Clear();
    Action<Cindral::Dungeon::UI::InputContextControlSkill>()->OnBtnSkillPrepareClicked.Invoke(cone, true);
    EXPECT_EQ(Playing(), "event:/Amb/Ambiance");
    EXPECT_EQ(AimedSkill(), "Test Bar Shot");
    Frame();
    EXPECT_EQ(AimedSkill(), "Test Bar Cone");
    EXPECT_EQ(Layer(), layer) << "a switch stays in the same control pass";
    // The shot's sound fades out under the cone's over 1 s (30 frames).
    Frame(28);
    EXPECT_THAT(Sounds({Kind::StopFadeOut, Kind::Stop}), ElementsAre());
    Frame(2);
    EXPECT_THAT(Sounds({Kind::Start, Kind::StopFadeOut, Kind::Stop}),
                ElementsAre("start event:/UI/M_UI_Click", "start event:/Amb/Ambiance", "stop-fade-out event:/UI/M_UI_Click"));

    StandInCalls::Clear();
    Recorder().Clear();
    Action<Cindral::Dungeon::UI::InputContextControlSkill>()->OnBtnSkillPrepareClicked.Invoke(cone, true);
    EXPECT_EQ(BlackboxManager::GetCurrentTask(), layer) << "the restart waits for the next frame";
    Frame(5);
    ASSERT_NE(Layer(), nullptr);
    EXPECT_NE(Layer(), layer) << "a fresh control pass";
    EXPECT_NE(Move(), nullptr);
    EXPECT_NE(Bar(), firstLayer);
    PlayOut();
    EXPECT_THAT(Sounds({Kind::OneShot, Kind::OneShotAttached}), ElementsAre("one-shot-attached event:/SFX/ChangeAwakeningLevel"));
    EXPECT_EQ(Playing(), "event:/Amb/Ambiance") << "the selection sound outlives the pass";
}

// What is tested: the second-click test compares classes, and a non-attack aiming shows the
// panel.
// Actions: aim the shot; click the snipe (same aiming class); in the next pass click the study
// (a prayer-power aiming).
// Expected: the snipe cancels (the shot's cancel sound, a fresh pass) instead of switching; the
// study's click shows its panel as aimed, not as a rollover.
TEST_F(SkillBarClickTest, AnotherSkillOfTheSameAimingClassCancelsAndOtherAimingsShowThePanel)
{
    Data::ISkill* shot = Give("Test Bar Shot");
    Data::ISkill* snipe = Give("Test Bar Snipe");
    Data::ISkill* study = Give("Test Bar Study");
    Control();
    Action()->OnBtnSkillPrepareClicked.Invoke(shot, true);
    Frame();
    PlayOut();
    const auto layer = Layer();
    StandInCalls::Clear();
    Recorder().Clear();

    Action()->OnBtnSkillPrepareClicked.Invoke(snipe, true);
    // The fresh pass's move aiming spreads its area over nine frames before the bar is back.
    Frame(16);
    EXPECT_NE(Layer(), layer);
    EXPECT_EQ(Aiming(), nullptr);
    EXPECT_THAT(Sounds({Kind::Start}), ElementsAre()) << "no selection sound for a cancel";
    PlayOut();
    EXPECT_THAT(Sounds({Kind::OneShotAttached}), ElementsAre("one-shot-attached event:/UI/M_UI_EnemySelection"));

    StandInCalls::Clear();
    lanes.Clear();
    Action()->OnBtnSkillPrepareClicked.Invoke(study, true);
    Frame();
    EXPECT_EQ(AimedSkill(), "Test Bar Study");
    EXPECT_THAT(lanes.TextsOf(Names{"StepUISkillInfoShow"}), ::testing::Contains("StepUISkillInfoShow Test Bar Study aimed"));
    EXPECT_THAT(lanes.TextsOf(Names{"StepUISkillInfoHide"}), ElementsAre()) << "no hide from the bar for this kind";
}

struct RefusalCase {
    const char* name;
    ERROR code;
    const char* message;  // none for codes without one
};

class SkillBarRefusalTest : public SkillBarClickTest, public ::testing::WithParamInterface<RefusalCase> {};

// What is tested: a click on a disabled skill says why and starts nothing.
// Actions: install the mission's forbidden effect; click a disabled skill whose check answers
// the row's code, for the commander's bar and for a bar of the enemy warrior; play.
// Expected: the row's message for 1.3 s (the check asked three times), the forbidden effect with
// its impossible sound, and for the commander only its line over it for 2 s; no aiming, the same
// control pass.
TEST_P(SkillBarRefusalTest, ARefusedClickShowsTheCodesMessageTheEffectAndTheCommandersLine)
{
    const RefusalCase& row = GetParam();
    Cindral::Dungeon::Mission::BlackboxMissionHooks::Install();
    scene->CreateGameObject("UIDungeonLibrary")->AddComponent<Brasswick::Libraries::UIDungeonLibrary>()->matPostFXForbidden =
        "UI/PostFXForbidden";
    // The mission interface's full-screen effect, which the refusal flashes.
    Brasswick::Engine::GameObject* screens = scene->CreateGameObject("DungeonUITablet");
    screens->SetActive(false);
    auto* flash = screens->CreateChild("PostFX")->AddComponent<Cindral::Dungeon::UI::UIPostFX>();
    screens->AddComponent<Cindral::Dungeon::UI::UIManager>();
    screens->SetActive(true);
    ScriptedSkill skill(content.Named<Data::Skill>("Test Bar Shot"), commander);
    skill.info.code = row.code;
    Control();
    const auto layer = Layer();
    auto enemyBar = std::make_shared<TaskINodeControllableUiSkillCore>(warrior);

    for (const bool ofCommander : {true, false}) {
        SCOPED_TRACE(ofCommander ? "commander" : "enemy");
        StandInCalls::Clear();
        Recorder().Clear();
        lanes.Clear();
        skill.info.asked = 0;
        // The commander's one line is no pick: a refused click never moves the battle's draws.
        const Brasswick::Engine::RandomState draws = Brasswick::Engine::Random::GetState();
        if (ofCommander) {
            Action()->OnBtnSkillPrepareClicked.Invoke(&skill, false);
        } else {
            enemyBar->OnBtnSkillPrepareClicked(&skill, false);
        }
        EXPECT_EQ(skill.info.asked, 3);
        Frame(3);
        PlayOut();
        Names expected;
        if (row.message) expected.push_back(std::string("StepUIErrorMessageShow 1.3 ") + row.message);
        EXPECT_THAT(lanes.TextsOf(std::vector<std::string>{"StepUIErrorMessageShow"}), ElementsAreArray(expected));
        EXPECT_THAT(Notes({"StepUISkill"}), ElementsAre());
        // The commander's line, queued after the message.
        Names lines;
        bool afterMessage = !row.message;
        for (const auto& entry : lanes.All()) {
            afterMessage = afterMessage || entry.kind == "StepUIErrorMessageShow";
            if (const auto* text = entry.As<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>()) {
                lines.push_back(TextInfoShown(*text) + (afterMessage ? "" : " (before the message)"));
            }
        }
        EXPECT_EQ(lines, ofCommander ? Names{"StepHUDINodeTextInfoShow Aldren 2 I can't do that right now."} : Names{});
        EXPECT_TRUE(Brasswick::Engine::Random::GetState() == draws) << "the refusal drew from the battle's random";
        EXPECT_THAT(Sounds({Kind::OneShot, Kind::OneShotAttached}),
                    ElementsAre(std::string(AudioCall::KindName(Kind::OneShotAttached)) + " event:/UI/M_UI_bouton_impossible_Fight"));
        EXPECT_TRUE(flash->IsPlaying()) << "the forbidden effect";
        EXPECT_EQ(Aiming(), nullptr);
        EXPECT_EQ(Layer(), layer);
        EXPECT_EQ(Playing(), "none") << "a refusal has no selection sound";
    }
    Cindral::Dungeon::Blackbox::BlackboxManager::SetMissionHooks(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Codes, SkillBarRefusalTest,
                         ::testing::Values(RefusalCase{"AlreadyUsedInBattle", ERROR::ALREADY_USED_IN_BATTLE, "Already used in this battle"},
                                           RefusalCase{"NotEnoughCognition", ERROR::NOT_ENOUGHT_TACTICAL_POINT, "Not enough cognition"},
                                           RefusalCase{"CantRepair", ERROR::CANT_REPAIR, "No one to repair"},
                                           RefusalCase{"Cooldown", ERROR::SKILL_COOLDOWN_ACTIVE, nullptr},
                                           RefusalCase{"Allowed", ERROR::NONE, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// What is tested: an execution click runs the skill's execution a frame later, and the use
// button's confirmation does the same without a sound.
// Actions: click the rally (no aiming) without an aim; then in a new pass click it as a
// confirmation.
// Expected: the selection sound, the panel closed, after a frame the prayer-power execution
// offering the skill's two prayer powers; the confirmation: no new sound, the same.
TEST_F(SkillBarClickTest, AnExecutionClickRunsTheExecutionAFrameLaterWithItsPrayerPowers)
{
    Data::ISkill* rally = Give("Test Bar Rally");
    const auto& canticles = rally->GetBehaviourTask()->GetAllCanticles();
    ASSERT_EQ(canticles.size(), 2u);
    CanticleWindowPlayer::In(*scene);
    for (const bool hasPrepare : {false, true}) {
        SCOPED_TRACE(hasPrepare ? "confirmation" : "click");
        TaskINodeControllableUiSkillCore::lastPreparedSound.reset();
        Control();
        const auto layer = Layer();
        ASSERT_NE(layer, nullptr);
        StandInCalls::Clear();
        Recorder().Clear();
        lanes.Clear();
        Action()->OnBtnSkillExecuteClicked.Invoke(rally, hasPrepare);
        EXPECT_EQ(Playing(), hasPrepare ? "none" : "event:/UI/M_UI_Click");
        EXPECT_EQ(BlackboxManager::GetCurrentTask(), layer) << "one frame later";
        Frame();
        // The execution offers the skill's prayer powers, plays the first and pays for the rally.
        EXPECT_THAT(Notes({"TaskCanticleChoose"}),
                    ::testing::Contains("TaskCanticleChoose " + canticles[0]->name + "," + canticles[1]->name +
                                        " use=false base=false commander=Aldren"));
        // Paid once the power picked in the window has played.
        const int paid = hasPrepare ? 2 : 1;
        for (int frame = 0; frame < 300 && rally->GetData()->nbUseInFight < paid; ++frame) Frame();
        PlayOut();
        EXPECT_EQ(rally->GetData()->nbUseInFight, paid);
        EXPECT_THAT(lanes.TextsOf(Names{"StepUISkillInfoHide"}), ::testing::Contains("StepUISkillInfoHide"));
        EXPECT_NE(Layer(), layer) << "the execution replaced the control layer";
    }
}

struct CancelCase {
    const char* name;
    CONTROLLER_TYPE device;
    int situation;  // 0 bare move aiming, 1 move with a path selected, 2 the shot aimed
    bool acts;
};

class SkillBarCancelTest : public SkillBarClickTest, public ::testing::WithParamInterface<CancelCase> {};

// What is tested: when a cancel acts, and what it does.
// Actions: with the row's device and situation, raise the cancel; play one frame, then out.
// Expected: acting: the aimed skill's cancel sound (none for the move), a fresh control pass
// after one frame (no wait), the bar blurred; otherwise the same pass and aiming.
TEST_P(SkillBarCancelTest, ACancelActsByDeviceAndSituation)
{
    const CancelCase& row = GetParam();
    Data::ISkill* shot = Give("Test Bar Shot");
    Control();
    if (row.situation == 1) Move()->hasMoveSelected = true;
    if (row.situation == 2) {
        Action()->OnBtnSkillPrepareClicked.Invoke(shot, true);
        Frame();
        PlayOut();
        ASSERT_EQ(AimedSkill(), "Test Bar Shot");
    }
    Cindral::Dungeon::UI::ControllerManager::SetControllerType(row.device);
    const auto layer = Layer();
    const auto aiming = BlackboxManager::GetSubTasks(Cindral::Dungeon::Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::SKILL)->front();
    StandInCalls::Clear();
    Recorder().Clear();
    lanes.Clear();

    Action<Cindral::Dungeon::UI::InputContextControlSkill>()->OnCancel.Invoke();
    EXPECT_EQ(BlackboxManager::GetCurrentTask() != layer, row.acts) << "at once, without the frame's wait";
    Frame(5);
    EXPECT_EQ(Layer() != layer, row.acts);
    PlayOut();
    if (row.acts) {
        EXPECT_THAT(Sounds({Kind::OneShotAttached}),
                    row.situation == 2 ? Names{"one-shot-attached event:/UI/M_UI_EnemySelection"} : Names{});
        EXPECT_THAT(lanes.TextsOf(Names{"StepUISkillBlur"}), ElementsAre("StepUISkillBlur"));
        EXPECT_NE(Move(), nullptr);
    } else {
        EXPECT_EQ(Layer(), layer);
        EXPECT_EQ(BlackboxManager::GetSubTasks(Cindral::Dungeon::Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::SKILL)->front(), aiming);
        EXPECT_TRUE(lanes.TextsOf(Names{"StepUISkillBlur"}).empty());
        EXPECT_TRUE(Sounds({Kind::OneShotAttached}).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SkillBarCancelTest,
                         ::testing::Values(CancelCase{"MouseBareMove", CONTROLLER_TYPE::MOUSE, 0, false},
                                           CancelCase{"MouseMoveSelected", CONTROLLER_TYPE::MOUSE, 1, true},
                                           CancelCase{"MouseAiming", CONTROLLER_TYPE::MOUSE, 2, true},
                                           CancelCase{"TouchBareMove", CONTROLLER_TYPE::TOUCH, 0, false},
                                           CancelCase{"TouchAiming", CONTROLLER_TYPE::TOUCH, 2, true},
                                           CancelCase{"GamepadUnitControl", CONTROLLER_TYPE::GAMEPAD, 1, false},
                                           CancelCase{"GamepadAiming", CONTROLLER_TYPE::GAMEPAD, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace SkillBarTests
