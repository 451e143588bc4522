// The full-screen effect steps (the battle transition, the flashes), the camera shake, the
// cursor tooltip and the currency counter on the real timeline, 0.25 s frames, over the shipped
// mission interface and battle configuration.

#include "ScreenStepsFixture.h"

#include "framework/camera/CameraContainer.h"
#include "framework/camera/CameraShake.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "support/AppTicks.h"
#include "platform/ui/Label.h"
#include "timelines/StepUICameraShake.h"
#include "timelines/StepUIMouseInfoShow.h"
#include "timelines/StepUIPostFXHurtVexil.h"
#include "timelines/StepUIPostFXMatrix.h"
#include "timelines/StepUIPostFXShow.h"
#include "timelines/StepUIResourceDataInitialize.h"
#include "timelines/StepUIResourceNoctrineAdd.h"
#include "ui/battle/UIPostFXBattle.h"
#include "ui/battle/UIPostFXHurtVexil.h"
#include "ui/battle/UIPostFXVexils.h"
#include "ui/mission/UIMouseInfo.h"
#include "ui/mission/UIMouseInfoLine.h"
#include "ui/mission/UIPostFX.h"
#include "ui/mission/UIResourceNoctrine.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TimelineTests {
namespace {

namespace UI = Cindral::Dungeon::UI;
namespace Steps = Cindral::Dungeon::Timelines;
using Brasswick::Engine::Color;
using Brasswick::Engine::Time;
using ::testing::Contains;
using ::testing::IsEmpty;

constexpr const char* kTransition = "UI/PostFXBattle";

class ScreenEffectStepsTest : public ScreenStepsFixture {
protected:
    static std::string MaterialName(const std::shared_ptr<Brasswick::Engine::Material>& material)
    {
        return material ? material->name : std::string("none");
    }
};

// What is tested: the battle transition into and out of a battle, instant or not, with or
// without the enemy overlay, for 1 s.
// Actions: run each step on a lane followed by a probe; play on until 2 s have passed.
// Expected: the In or Out sound on the transition's object; the transition enabled and played
//   with the material, the duration and the reverse flag; the lane held 1 s (done in the first
//   frame that has counted more than 1 s, frame 5), or done in frame 1 when instant while the
//   transition stays on; the transition disabled about 1 s after the start in every case; the
//   overlay shown only when asked, and hidden again about 1 s after the start.
TEST_F(ScreenEffectStepsTest, TheTransitionPlaysItsSoundHoldsItsLaneAndSwitchesItselfOffAfterItsDuration)
{
    struct Row {
        const char* what;
        bool reverse;
        bool instant;
        bool showVexil;
        const char* sound;
        int doneFrame;
    };
    const Row rows[] = {
        {"into a battle", false, false, false, Steps::StepUIPostFXMatrix::SFX_IN, 5},
        {"out of a battle", true, false, false, Steps::StepUIPostFXMatrix::SFX_OUT, 5},
        {"out at once", true, true, false, Steps::StepUIPostFXMatrix::SFX_OUT, 1},
        {"into a battle with the enemy overlay", false, false, true, Steps::StepUIPostFXMatrix::SFX_IN, 5},
    };
    auto* transition = Screen<UI::UIPostFXBattle>();
    auto* overlay = Screen<UI::UIPostFXVexils>();
    ASSERT_TRUE(transition && overlay);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_FALSE(overlay->IsShown());
        const std::int64_t first = Time::FrameCount() + 1;
        auto step = std::make_shared<Steps::StepUIPostFXMatrix>(kTransition, 1.0f, row.reverse, row.instant, row.showVexil);
        Append(step);
        auto probe = std::make_shared<LaneProbe>();
        Append(probe);

        int done = 0;
        int transitionOff = 0;
        int overlayOff = 0;
        bool overlayShown = false;
        for (int frame = 1; frame <= 8; ++frame) {
            Tick();
            if (!done && probe->IsCompleted()) done = frame;
            if (frame == 1) {
                EXPECT_THAT(Sounds(first), Contains(std::string(row.sound) + " on PostFXBattle"));
                EXPECT_TRUE(transition->Enabled());
                EXPECT_TRUE(transition->IsDrawn());
                EXPECT_EQ(MaterialName(transition->Material()), kTransition);
                EXPECT_FLOAT_EQ(transition->Duration(), 1.0f);
                EXPECT_EQ(transition->Reverse(), row.reverse);
            }
            overlayShown = overlayShown || overlay->IsShown();
            if (!transitionOff && !transition->Enabled()) transitionOff = frame;
            if (overlayShown && !overlayOff && !overlay->IsShown()) overlayOff = frame;
        }
        EXPECT_EQ(done, row.doneFrame);
        EXPECT_EQ(step->IsCompleted(), true);
        EXPECT_NEAR(transitionOff, 5, 1) << "switched off after the duration, however soon the lane went on";
        EXPECT_FALSE(transition->IsDrawn());
        EXPECT_EQ(overlayShown, row.showVexil);
        if (row.showVexil) {
            EXPECT_NEAR(overlayOff, 5, 1) << "the overlay is hidden after the same duration";
        }
    }
    EXPECT_EQ(log->Count(LogType::Error), 0) << log->Text();
}

// What is tested: the transition's delayed calls when the mission interface is unloaded while
// the transition plays (the battle is left for a load).
// Actions: run a 1 s transition with the overlay; unload the interface after one frame; play
//   on 2 s.
// Expected: the lane goes on (the step counts its time by itself); the delayed calls find no
//   screen and touch nothing: no error, no crash.
TEST_F(ScreenEffectStepsTest, TheDelayedCallsTouchNothingOnceTheInterfaceIsGone)
{
    auto step = std::make_shared<Steps::StepUIPostFXMatrix>(kTransition, 1.0f, false, false, true);
    Append(step);
    Tick();
    ASSERT_TRUE(Screen<UI::UIPostFXVexils>() && Screen<UI::UIPostFXVexils>()->IsShown());
    app->Scenes().UnloadSceneAsync("DungeonUITablet");
    Tick(8);
    EXPECT_EQ(UI::UIManager::GetUI<UI::UIPostFXBattle>(), nullptr);
    EXPECT_TRUE(step->IsCompleted());
    EXPECT_EQ(log->Count(LogType::Error), 0) << log->Text();
}

// What is tested: the one-call steps of the screen effects, the tooltip and the currency.
// Actions: run each on a lane followed by a probe.
// Expected: each is done in its first frame, the probe playing in that frame, and its screen
//   shows the call (see each row).
TEST_F(ScreenEffectStepsTest, EachOneCallStepCallsItsScreenAndIsDoneInItsFirstFrame)
{
    auto* flash = Screen<UI::UIPostFX>();
    auto* hurt = Screen<UI::UIPostFXHurtVexil>();
    auto* tooltip = Screen<UI::UIMouseInfo>();
    auto* counter = Screen<UI::UIResourceNoctrine>();
    ASSERT_TRUE(flash && hurt && tooltip && counter);
    auto* shake = scene->CreateGameObject("Shaker")->AddComponent<Brasswick::Camera::CameraShake>();
    GameObject* place = scene->CreateGameObject("Cache");
    place->GetTransform().SetPosition({3.0f, 0.0f, 2.0f});
    const auto* rig = Cindral::Dungeon::Battle::BattleManager::ContainerCamera();
    ASSERT_TRUE(rig && rig->mainCamera.Get());

    struct Row {
        const char* what;
        std::function<std::shared_ptr<IStep>()> make;
        std::function<void(std::int64_t first)> check;
    };
    const std::string impossible = std::string(Steps::StepUIPostFXShow::IMPOSSIBLE_SFX) + " on PostFX";
    const Row rows[] = {
        {"a refused action's flash plays the refusal sound on the effect's object, then the effect",
         [] { return std::make_shared<Steps::StepUIPostFXShow>("UI/PostFXHurt", 0.5f, true); },
         [&](std::int64_t first) {
             EXPECT_THAT(Sounds(first), Contains(impossible));
             EXPECT_TRUE(flash->IsPlaying());
             EXPECT_EQ(MaterialName(flash->Material()), "UI/PostFXHurt");
         }},
        {"a hurt flash plays the effect without a sound",
         [] { return std::make_shared<Steps::StepUIPostFXShow>("UI/PostFXHurt", 1.0f, false); },
         [&](std::int64_t first) {
             EXPECT_THAT(Sounds(first), IsEmpty());
             EXPECT_TRUE(flash->IsPlaying());
         }},
        {"the enemy hurt flash plays on its own screen",
         [] { return std::make_shared<Steps::StepUIPostFXHurtVexil>("UI/PostFXHurtVexil", 0.5f); },
         [&](std::int64_t) {
             EXPECT_TRUE(hurt->Enabled());
             EXPECT_EQ(MaterialName(hurt->Material()), "UI/PostFXHurtVexil");
             EXPECT_FLOAT_EQ(hurt->Duration(), 0.5f);
         }},
        {"the shake adds its trauma",
         [shake] { return std::make_shared<Steps::StepUICameraShake>(shake, 0.4f); },
         [&](std::int64_t) {
             // Less the decay of the one frame it has played since.
             EXPECT_NEAR(shake->trauma, std::max(0.0f, 0.4f - 0.25f * shake->timeSpeed), 1e-4f);
             EXPECT_GT(shake->trauma, 0.0f);
         }},
        {"the tooltip gets three rows, an empty text an empty row, then shows",
         [] {
             return std::make_shared<Steps::StepUIMouseInfoShow>("Move", "", "Out of reach", Steps::StepUIMouseInfoShow::infoColor,
                                                                 Steps::StepUIMouseInfoShow::infoColor,
                                                                 Steps::StepUIMouseInfoShow::errorColor);
         },
         [&](std::int64_t) {
             const auto lines = tooltip->Lines();
             ASSERT_EQ(lines.size(), 3u);
             std::vector<std::string> texts;
             for (const auto* line : lines) texts.push_back(line->GetLabel() ? line->GetLabel()->Text() : "?");
             EXPECT_EQ(texts, (std::vector<std::string>{"Move", "", "Out of reach"}));
             EXPECT_EQ(lines[2]->color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
             EXPECT_EQ(lines[0]->color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
             EXPECT_TRUE(tooltip->GetGameObject()->ActiveSelf());
         }},
        {"a second show without a hide leaves six rows",
         [] { return std::make_shared<Steps::StepUIMouseInfoShow>("Attack", "", ""); },
         [&](std::int64_t) { EXPECT_EQ(tooltip->Lines().size(), 6u); }},
        {"the counter starts from the mission's amount",
         [] { return std::make_shared<Steps::StepUIResourceDataInitialize>(12); },
         [&](std::int64_t) { EXPECT_EQ(counter->Quantity(), 12); }},
        {"a gain at a viewport position uses it unchanged",
         [] { return std::make_shared<Steps::StepUIResourceNoctrineAdd>(7, glm::vec3(0.5f, 0.25f, 0.0f), true); },
         [&](std::int64_t) {
             EXPECT_EQ(counter->Quantity(), 12) << "the number counts up a second later";
             EXPECT_EQ(counter->LastGain().viewportPosition, glm::vec3(0.5f, 0.25f, 0.0f));
             EXPECT_EQ(counter->LastGain().number, 7);
             EXPECT_TRUE(counter->LastGain().showVfx);
         }},
        {"a gain at a place in the world flies from its projection by the battle's main camera",
         [place] { return std::make_shared<Steps::StepUIResourceNoctrineAdd>(3, &place->GetTransform(), false); },
         [&](std::int64_t) {
             const glm::vec3 expected = rig->mainCamera.Get()->WorldToViewportPoint({3.0f, 0.0f, 2.0f});
             const glm::vec3 got = counter->LastGain().viewportPosition;
             EXPECT_NEAR(got.x, expected.x, 1e-5f);
             EXPECT_NEAR(got.y, expected.y, 1e-5f);
             EXPECT_NEAR(got.z, expected.z, 1e-4f);
             EXPECT_NE(got, glm::vec3(0.0f)) << "a real projection";
             EXPECT_EQ(counter->Quantity(), 12);
             EXPECT_FALSE(counter->LastGain().showVfx);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::int64_t first = Time::FrameCount() + 1;
        EXPECT_EQ(FrameDone(row.make()), 1);
        row.check(first);
    }
    TickSeconds(*app, 1.1f);
    EXPECT_EQ(counter->Quantity(), 22) << "both gains counted";
    EXPECT_EQ(log->Count(LogType::Error), 0) << log->Text();

    // The hurt flash switches itself off once its time is over.
    Tick(4);
    EXPECT_FALSE(hurt->Enabled());
    EXPECT_EQ(hurt->Material(), nullptr);
}

// What is tested: each step of this family when its screen (or the shake) is missing.
// Actions: unload the mission interface; run each step on a lane followed by a probe.
// Expected: one error naming the step and what is missing; done on its next frame (frame 2).
TEST_F(ScreenEffectStepsTest, AMissingScreenIsOneErrorAndTheLaneGoesOnNextFrame)
{
    app->Scenes().UnloadSceneAsync("DungeonUITablet");
    Tick();
    ASSERT_EQ(UI::UIManager::GetUI<UI::UIPostFXBattle>(), nullptr);
    GameObject* shaker = scene->CreateGameObject("Shaker");
    auto* shake = shaker->AddComponent<Brasswick::Camera::CameraShake>();
    auto shakeStep = std::make_shared<Steps::StepUICameraShake>(shake, 0.4f);
    GameObject::DestroyImmediate(shaker);

    struct Row {
        std::shared_ptr<IStep> step;
        std::vector<std::string> error;
    };
    const Row rows[] = {
        {std::make_shared<Steps::StepUIPostFXMatrix>(kTransition, 1.0f, false, false, true), {"StepUIPostFXMatrix", "screen UIPostFXBattle"}},
        {std::make_shared<Steps::StepUIPostFXShow>("UI/PostFXHurt", 0.5f, true), {"StepUIPostFXShow", "screen UIPostFX "}},
        {std::make_shared<Steps::StepUIPostFXHurtVexil>("UI/PostFXHurtVexil", 0.5f), {"StepUIPostFXHurtVexil", "screen UIPostFXHurtVexil"}},
        {std::make_shared<Steps::StepUIMouseInfoShow>("a", "b", "c"), {"StepUIMouseInfoShow", "screen UIMouseInfo"}},
        {std::make_shared<Steps::StepUIResourceDataInitialize>(4), {"StepUIResourceDataInitialize", "screen UIResourceNoctrine"}},
        {std::make_shared<Steps::StepUIResourceNoctrineAdd>(4, glm::vec3(0.5f), true), {"StepUIResourceNoctrineAdd", "screen UIResourceNoctrine"}},
        {shakeStep, {"StepUICameraShake", "camera shake"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.error.front());
        const int before = log->Count(LogType::Error);
        EXPECT_EQ(FrameDone(row.step), 2);
        EXPECT_EQ(log->Count(LogType::Error, row.error), 1) << log->Text();
        EXPECT_EQ(log->Count(LogType::Error), before + 1);
    }
}

} // namespace
} // namespace TimelineTests
