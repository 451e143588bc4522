// The awakening gauge of the mission interface "DungeonUITablet" and its awakening panel, over
// the turn-order bar's stage, with a gauge of the mission's own and the shipped modifiers.

#include "ui/battle/TurnOrderFixture.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/LogCapture.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/DungeonModifier.h"
#include "ui/battle/UIAwakeLevel.h"
#include "ui/battle/UIAwakeLevelPopup.h"
#include "ui/battle/UIBtnAwakeEffect.h"
#include "ui/contexts/GameContextDungeonAwakening.h"
#include "ui/input/ControllerHelper.h"
#include "ui/input/ControllerHelperSkin.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputEvents.h"
#include "ui/mission/UIContainerCommon.h"
#include "ui/mission/UIMouseInfo.h"
#include "ui/mission/UIMouseInfoLine.h"
#include "ui/mission/UIVexilAwakening.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace AwakeningPanelTests {
namespace {

namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::Exploration::DungeonAwakeGauge;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Dungeon::Exploration::DungeonModifier;
using Cindral::Dungeon::UI::InputEvents;
using Cindral::Dungeon::UI::UIAwakeLevel;
using Cindral::Dungeon::UI::UIBtnAwakeEffect;
using Cindral::Dungeon::UI::UIContainerCommon;
using Cindral::Dungeon::UI::UIManager;
using Cindral::Dungeon::UI::UIMouseInfo;
using Cindral::Dungeon::UI::UIVexilAwakening;
using Brasswick::GameSystems::Contexts::GameContextSystem;

using Names = std::vector<std::string>;

// The bus's awakening continue as heard.
struct ContinueListener {
    int heard = 0;
    ContinueListener() { InputEvents::OnBtnContinueVexilAwakeningClicked.Listen({this, &ContinueListener::Hear}); }
    ~ContinueListener() { InputEvents::OnBtnContinueVexilAwakeningClicked.Unlisten({this, &ContinueListener::Hear}); }
    ContinueListener(const ContinueListener&) = delete;
    ContinueListener& operator=(const ContinueListener&) = delete;
    void Hear() { ++heard; }
};

class AwakeningPanelTest : public TurnOrderTests::TurnOrderFixture {
protected:
    void SetUp() override
    {
        TurnOrderFixture::SetUp();
        if (HasFatalFailure()) return;
        previousGauge = DungeonManager::dungeonAwakeGauge;
        gauge = std::make_shared<DungeonAwakeGauge>();
        DungeonManager::dungeonAwakeGauge = gauge;
        auto* common = UIManager::GetUI<UIContainerCommon>();
        ASSERT_NE(common, nullptr);
        hud = common->AwakeLevel();
        panel = UIManager::GetUI<UIVexilAwakening>();
        ASSERT_TRUE(hud && panel && panel->Popup());
        for (Engine::GameObject* at = hud->GetGameObject()->Parent(); at; at = at->Parent()) at->SetActive(true);
        for (Engine::GameObject* at = panel->GetGameObject()->Parent(); at; at = at->Parent()) at->SetActive(true);
    }
    void TearDown() override
    {
        DungeonManager::SetDungeonModifiers(DungeonManager::ModifierList{});
        DungeonManager::dungeonAwakeGauge = previousGauge;
        Engine::Time::SetTimeScale(1.0f);
        GameContextSystem::SetInstance(nullptr);
        TurnOrderFixture::TearDown();
    }

    // The gauge at `value`, redrawn, and its tween played out.
    void SettleAt(int value)
    {
        gauge->SetAwakeValue(value);
        hud->Refresh();
        Seconds(1.2f);
    }
    float Fill() const { return hud->Gauge()->FillAmount(); }
    std::string Label() const { return std::string(hud->LevelLabel()->Text()); }
    // The marks' rotations about the depth axis, in degrees, as dropped.
    static std::vector<float> Marks(const UIAwakeLevel& level)
    {
        std::vector<float> angles;
        const Engine::GameObject* container = level.IncreasedContainer();
        for (std::size_t i = 0; container && i < container->ChildCount(); ++i) {
            const Engine::GameObject* mark = container->GetChild(i);
            if (mark->IsDestroyPending()) continue;
            const glm::quat q = mark->GetTransform().LocalRotation();
            float degrees = glm::degrees(2.0f * std::atan2(q.z, q.w));
            if (degrees > 180.0f) degrees -= 360.0f;
            if (degrees < -540.0f) degrees += 360.0f;
            angles.push_back(degrees);
        }
        return angles;
    }
    std::shared_ptr<DungeonModifier> Modifier(const char* name) const
    {
        auto found = content.Named<DungeonModifier>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    std::shared_ptr<DungeonAwakeGauge> gauge;
    std::shared_ptr<DungeonAwakeGauge> previousGauge;
    UIAwakeLevel* hud = nullptr;
    UIVexilAwakening* panel = nullptr;
};

// What is tested: the gauge's refresh, one row per change of the awakening value.
// Actions: the gauge settled at the row's start, then set to its end and refreshed; the fill
// read at once, after 0.1 s, 0.5 s and 1.2 s.
// Expected: the level's label; an in-out-expo fill over 1 s to the fraction of the level; onto
// a boundary the fill runs full and then drops to 0; a fall across a boundary from an empty fill
// jumps to full and runs down.
TEST_F(AwakeningPanelTest, TheGaugeFollowsTheAwakeningAcrossItsLevels)
{
    struct Row {
        const char* what;
        int from;
        int to;
        const char* label;
        float atOnce;
        float early;  // after 0.1 s: the in-out-expo ease has barely moved
        float middle;
        float end;
    };
    const Row rows[] = {
        {"0 to 12: two fifths of level 2", 0, 12, "2", 0.0f, 0.0f, 0.2f, 0.4f},
        {"14 to 15: a full circle, then empty", 14, 15, "3", 0.8f, 0.8f, 0.9f, 0.0f},
        {"15 to 14 from an empty fill: down from full", 15, 14, "2", 1.0f, 1.0f, 0.9f, 0.8f},
        {"35: the top level", 30, 35, "7", 0.0f, 0.0f, 0.5f, 0.0f},
        {"40: still the top level, a full circle again", 35, 40, "7", 0.0f, 0.0f, 0.5f, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        hud->Show();
        SettleAt(row.from);
        gauge->SetAwakeValue(row.to);
        hud->Refresh();
        EXPECT_EQ(Label(), row.label);
        EXPECT_NEAR(Fill(), row.atOnce, 1e-3f);
        Seconds(0.1f);
        EXPECT_NEAR(Fill(), row.early, 0.01f);
        Seconds(0.4f);
        EXPECT_NEAR(Fill(), row.middle, 0.02f);
        Seconds(0.7f);
        EXPECT_NEAR(Fill(), row.end, 1e-4f);
        EXPECT_EQ(hud->ValueBeforeChange(), row.to);
    }
}

// What is tested: the marks of a whole fill, at any frame length.
// Actions: per frame length (0.016 s, 0.125 s and 0.3 s, through the time scale), a linear fill
// from 0 to 1 over 1 s; then Show.
// Expected: five marks at 0, -72, -144, -216 and -288 degrees, whatever the frame; the rotator at
// a full turn; Show clears them.
TEST_F(AwakeningPanelTest, AWholeFillDropsOneMarkPerFifthWhateverTheFrameLength)
{
    for (float frame : {0.016f, 0.125f, 0.3f}) {
        SCOPED_TRACE(frame);
        hud->Show();
        Seconds(1.2f);
        ASSERT_TRUE(Marks(*hud).empty());
        hud->Gauge()->SetFillAmount(0.0f);
        Engine::Time::SetTimeScale(frame * 30.0f);
        hud->FillTo(1.0f, 1.0f, Engine::Ease::Linear);
        TickFrames(*app, static_cast<int>(std::ceil(1.0f / frame)) + 2);
        Engine::Time::SetTimeScale(1.0f);
        const std::vector<float> marks = Marks(*hud);
        ASSERT_EQ(marks.size(), 5u);
        const float expected[] = {0.0f, -72.0f, -144.0f, -216.0f, -288.0f};
        for (std::size_t i = 0; i < 5; ++i) {
            float angle = marks[i];
            if (angle > 1.0f) angle -= 360.0f;
            EXPECT_NEAR(angle, expected[i], 1e-2f) << i;
        }
    }
    hud->Show();
    app->Tick();
    EXPECT_TRUE(Marks(*hud).empty());
}

// What is tested: the modifier buttons beside the gauge.
// Actions: three modifiers in force (one without icon) and the gauge refreshed; a hover of the
// first button, then its exit.
// Expected: three buttons shown, the fourth hidden; each with its translated description; the
// hover lists it in white in the cursor tooltip, the exit hides it; the iconless one warns.
TEST_F(AwakeningPanelTest, EachModifierInForceHasAButtonThatDescribesItOnHover)
{
    auto iconless = std::make_shared<DungeonModifier>(*Modifier("DungeonModifier_IronResolve"));
    iconless->icon.clear();
    DungeonManager::SetDungeonModifiers(DungeonManager::ModifierList{Modifier("DungeonModifier_WarHost"),
                                                                     Modifier("DungeonModifier_SilentHalls"), iconless});
    LogCapture log;
    hud->Show();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"IronResolve", "icon"}), 1);
    const std::vector<UIBtnAwakeEffect*> buttons = hud->EffectButtons();
    ASSERT_EQ(buttons.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(buttons[i]->GetGameObject()->ActiveSelf());
        ASSERT_EQ(buttons[i]->descriptions.size(), 1u);
        EXPECT_EQ(buttons[i]->descriptions[0],
                  Engine::LocalizationManager::Translate(DungeonManager::GetModifiers()[i]->description));
        EXPECT_FALSE(buttons[i]->descriptions[0].empty());
    }
    EXPECT_FALSE(buttons[3]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(buttons[0]->icon.AtPathIfAny(*buttons[0])->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(buttons[2]->icon.AtPathIfAny(*buttons[2])->GetGameObject()->ActiveSelf()) << "no blank icon";

    auto* info = UIManager::GetUI<UIMouseInfo>();
    ASSERT_NE(info, nullptr);
    Engine::PointerEventData pointer;
    buttons[0]->OnPointerEnter(pointer);
    app->Tick();
    ASSERT_EQ(info->Lines().size(), 1u);
    EXPECT_EQ(info->Lines()[0]->GetLabel()->Text(), buttons[0]->descriptions[0]);
    EXPECT_EQ(info->Lines()[0]->color, (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(info->GetGameObject()->ActiveSelf());
    buttons[0]->OnPointerExit(pointer);
    app->Tick();
    EXPECT_FALSE(info->GetGameObject()->ActiveSelf());
}

// What is tested: the awakening panel's show, continue and hide.
// Actions: the gauge at 12; the panel shown with a modifier; read at 0.2 s, 1.4 s and 1.6 s; the
// continue clicked with a listener on the bus; the panel hidden. Then at 2: shown again.
// Expected: the awakening layer held from Show to Hide; both sounds on the panel; the label at
// the previous level (1) with the continue hidden until the fill ends at 1.5 s, then the level
// (2), the continue and the effects; the description typed; the click raises the bus's continue
// once; at level 0 the label never goes below 0.
TEST_F(AwakeningPanelTest, ThePanelReplaysTheFillThenOffersToContinueThroughTheBus)
{
    auto system = content.Named<GameContextSystem>("GameContextSystem");
    ASSERT_NE(system, nullptr);
    system->SetupInstance();
    GameContextSystem::Load();
    auto* layer = Cindral::Contexts::GameContextDungeonAwakening::Instance();
    ASSERT_NE(layer, nullptr);
    gauge->SetAwakeValue(12);
    const auto modifier = Modifier("DungeonModifier_WarHost");
    TakeSounds();
    panel->Show(modifier);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(GameContextSystem::HasContext(layer));
    EXPECT_EQ(TakeSounds(), (Names{UIVexilAwakening::kSoundPanel, UIVexilAwakening::kSoundCircle}));
    Engine::Label* level = panel->Popup()->LevelLabel();
    Engine::GameObject& next = *panel->ContinueButton()->GetGameObject();
    Seconds(0.2f);
    EXPECT_EQ(level->Text(), "1");
    EXPECT_FALSE(next.ActiveSelf());
    Seconds(1.2f);
    EXPECT_EQ(level->Text(), "1");
    EXPECT_FALSE(next.ActiveSelf());
    EXPECT_GT(panel->Popup()->Gauge()->FillAmount(), 0.8f);
    Seconds(0.2f);
    EXPECT_EQ(level->Text(), "2");
    EXPECT_TRUE(next.ActiveSelf());
    EXPECT_TRUE(panel->FXParent()->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->Popup()->Gauge()->FillAmount(), 0.0f);
    EXPECT_EQ(Marks(*panel->Popup()).size(), 5u) << "the replayed fill drops its five marks";
    Seconds(3.0f);
    EXPECT_EQ(panel->Description()->Text(), Engine::LocalizationManager::Translate(modifier->description));

    ContinueListener bus;
    panel->ContinueButton()->OnClick().Invoke();
    EXPECT_EQ(bus.heard, 1);

    panel->Hide();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(GameContextSystem::HasContext(layer));

    gauge->SetAwakeValue(2);
    panel->Show(nullptr);
    Seconds(0.2f);
    EXPECT_EQ(level->Text(), "0");
    panel->Hide();
}

// What is tested: what the panel does with the pad's legend and focus, and with no mission.
// Actions: under GAMEPAD with the legend open (skin 0) and an event system, no current mission
//   and a banner picture set beforehand; the panel shown, read at 0.6 s and after the fill.
// Expected: the legend hidden from Show until the fill ends, then open with its second skin
//   (SKIN_2, 1) and the pad's focus on the continue button; the banner keeps its picture and
//   one warning says why.
TEST_F(AwakeningPanelTest, ThePanelHidesTheLegendThenOpensItsSecondSkinAndFocusesContinue)
{
    using Cindral::Dungeon::UI::ControllerHelper;
    using Cindral::Dungeon::UI::ControllerHelperSkinId;
    auto* events = scene->CreateGameObject("EventSystem")->AddComponent<Engine::EventSystem>();
    events->SetInputSource(&app->UIInput());
    Engine::GameObject* legendObject = app->Scenes().Instantiate("UI/ControllerHelper", panel->GetGameObject()->Parent());
    ASSERT_NE(legendObject, nullptr);
    auto* legend = legendObject->GetComponent<ControllerHelper>();
    ASSERT_NE(legend, nullptr);
    ControllerManager::SetControllerHelper(legend);
    ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    ControllerManager::OpenControllerHelper(ControllerHelperSkinId::SKIN_1);
    ASSERT_TRUE(legendObject->ActiveSelf());
    const auto previousMission = DungeonManager::mission;
    DungeonManager::mission = nullptr;
    Engine::Image* banner = panel->Banner();
    ASSERT_NE(banner, nullptr);
    const std::string picture = "pictures/ui/modifiers/Modifier_WarHost.png";
    banner->SetSpriteByName(picture);
    gauge->SetAwakeValue(5);
    app->Tick();

    LogCapture log;
    panel->Show(Modifier("DungeonModifier_RestlessDead"));
    EXPECT_FALSE(legendObject->ActiveSelf()) << "the legend is hidden while the fill replays";
    Seconds(0.6f);
    EXPECT_FALSE(legendObject->ActiveSelf());
    EXPECT_EQ(banner->SpriteName(), picture) << "no mission: the banner is left as it is";
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"UIVexilAwakening", "banner"}), 1);
    ASSERT_NE(panel->BuffImage(), nullptr);
    EXPECT_TRUE(panel->BuffImage()->GetGameObject()->ActiveSelf()) << "the shipped level-1 modifier has its picture";
    Seconds(1.2f);
    ASSERT_TRUE(panel->ContinueButton()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(legendObject->ActiveSelf());
    EXPECT_TRUE(ControllerManager::ControllerHelperIsOpened());
    ASSERT_NE(legend->skin2(), nullptr);
    EXPECT_TRUE(legend->skin2()->container.Get()->ActiveSelf());
    EXPECT_FALSE(legend->skin1().container.Get()->ActiveSelf());
    app->Tick();
    ASSERT_NE(Engine::EventSystem::Current(), nullptr);
    EXPECT_EQ(Engine::EventSystem::Current()->CurrentSelectedGameObject(), panel->ContinueButton()->GetGameObject());

    panel->Hide();
    ControllerManager::CloseControllerHelper();
    ControllerManager::SetControllerHelper(nullptr);
    ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
    DungeonManager::mission = previousMission;
}

} // namespace
} // namespace AwakeningPanelTests
