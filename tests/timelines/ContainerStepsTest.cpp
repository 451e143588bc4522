// The steps that show and hide the mission screen's containers, the awakening gauge, the spirit
// warning background, the letterbox and the meta bar, on the real timeline and the shipped
// mission interface ("DungeonUITablet"), 0.125 s frames.

#include "timelines/UnitStepsFixture.h"

#include "blackbox/Step.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepUICinematicHide.h"
#include "timelines/StepUICinematicShow.h"
#include "timelines/StepUIContainerBattleHide.h"
#include "timelines/StepUIContainerBattleShow.h"
#include "timelines/StepUIContainerCommunHide.h"
#include "timelines/StepUIContainerCommunShow.h"
#include "timelines/StepUIContainerExploHide.h"
#include "timelines/StepUIContainerExploShow.h"
#include "timelines/StepUIDungeonAwakeHide.h"
#include "timelines/StepUIDungeonAwakeShow.h"
#include "timelines/StepUIDungeonAwakeSlotsRefresh.h"
#include "timelines/StepUIHUDContainerBattleHide.h"
#include "timelines/StepUIHUDContainerBattleShow.h"
#include "timelines/StepUIHUDContainerExploHide.h"
#include "timelines/StepUIHUDContainerExploShow.h"
#include "timelines/StepUIMetaDisable.h"
#include "timelines/StepUIMetaHide.h"
#include "timelines/StepUIMetaShow.h"
#include "timelines/StepUIVessantHide.h"
#include "timelines/StepUIVessantShow.h"
#include "ui/battle/UIAwakeLevel.h"
#include "ui/battle/UIBgVessant.h"
#include "ui/battle/UIContainerBattle.h"
#include "ui/mission/UIBtnMenu.h"
#include "ui/mission/UICinematic.h"
#include "ui/mission/UIContainerCommon.h"
#include "ui/mission/UIContainerCommon2.h"
#include "ui/mission/UIContainerExplo.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIMeta.h"
#include "ui/mission/UIResourceNoctrine.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ContainerStepTests {
namespace {

using TimelineTests::UnitStepsFixture;
using TimelineTests::IStep;
using TimelineTests::LogType;

namespace Steps = Cindral::Dungeon::Timelines;
namespace UI = Cindral::Dungeon::UI;
using Cindral::Dungeon::Blackbox::Steps::Step;
using Cindral::Dungeon::Exploration::DungeonAwakeGauge;
using Cindral::Dungeon::Exploration::DungeonManager;

// Appended behind a step: shows whether the lane went on in the step's frame.
class Probe : public Step {
protected:
    void Start() override {}
    void End() override {}
};

class ContainerStepsTest : public UnitStepsFixture {
protected:
    void SetUp() override
    {
        UnitStepsFixture::SetUp();
        if (HasFatalFailure()) return;
        Brasswick::Engine::Time::SetTimeScale(EIGHTH_FRAMES);
        savedGauge = DungeonManager::dungeonAwakeGauge;
        gauge = std::make_shared<DungeonAwakeGauge>();
        gauge->SetAwakeValue(12);
        DungeonManager::dungeonAwakeGauge = gauge;
        ui = app->Scenes().LoadScene("DungeonUITablet", Brasswick::Engine::LoadSceneMode::Additive);
        ASSERT_NE(ui, nullptr);
        Tick();
        ASSERT_NE(UI::UIManager::GetUI<UI::UIContainerCommon>(), nullptr) << "the shipped interface's screens";
        log.emplace();
    }
    void TearDown() override
    {
        DungeonManager::dungeonAwakeGauge = savedGauge;
        UnitStepsFixture::TearDown();
    }

    // Plays the step with a probe behind it; the frame it was done in (0: not within the
    // limit), and whether the lane went on in that frame.
    std::pair<int, bool> Play(std::shared_ptr<IStep> step, int limit = 20)
    {
        auto probe = std::make_shared<Probe>();
        Append(step);
        Append(probe);
        const int frame = FramesUntilDone(*step, limit);
        return {frame, probe->IsCompleted()};
    }

    static bool Active(const Brasswick::Engine::Component* part) { return part && part->GetGameObject()->ActiveSelf(); }
    template <class T>
    static T* Screen()
    {
        return UI::UIManager::GetUI<T>();
    }
    static UI::UIAwakeLevel* Gauge()
    {
        auto* common = Screen<UI::UIContainerCommon>();
        return common ? common->AwakeLevel() : nullptr;
    }
    static std::string GaugeLabel()
    {
        auto* label = Gauge() ? Gauge()->GetGameObject()->FindChild("Level")->GetComponent<Brasswick::Engine::Label>() : nullptr;
        return label ? label->Text() : "(no label)";
    }
    static float BarHeight(Brasswick::Engine::GameObject* bar) { return bar ? bar->GetTransform().LocalScale().y : -1.0f; }
    int WarningsPlayed() const
    {
        int played = 0;
        for (const auto& call : audio->Calls()) {
            if (call.kind == Brasswick::Engine::AudioCall::Kind::OneShotAttached && call.path == UI::UIBgVessant::SOUND_WARNING &&
                call.attachedObject == "BgVessant") {
                ++played;
            }
        }
        return played;
    }

    Brasswick::Engine::Scene* ui = nullptr;
    std::shared_ptr<DungeonAwakeGauge> gauge;
    std::shared_ptr<DungeonAwakeGauge> savedGauge;
};

// What is tested: each step makes its call on its screen when it plays.
// Actions: per row, play the step (behind the rows before it, from the interface's hidden start).
// Expected: the row's state on the screen; the step done in frame 1 and the lane going on in
// that frame; no error.
TEST_F(ContainerStepsTest, EachStepMakesItsCallAndIsDoneInItsFirstFrame)
{
    struct Row {
        const char* name;
        std::function<std::shared_ptr<IStep>()> make;
        std::function<void()> expect;
    } rows[] = {
        {"battle container shown", [] { return std::make_shared<Steps::StepUIContainerBattleShow>(); },
         [] { EXPECT_TRUE(Active(Screen<UI::UIContainerBattle>())); }},
        {"battle container hidden", [] { return std::make_shared<Steps::StepUIContainerBattleHide>(); },
         [] { EXPECT_FALSE(Active(Screen<UI::UIContainerBattle>())); }},
        {"exploration container shown", [] { return std::make_shared<Steps::StepUIContainerExploShow>(); },
         [] { EXPECT_TRUE(Active(Screen<UI::UIContainerExplo>())); }},
        {"exploration container hidden", [] { return std::make_shared<Steps::StepUIContainerExploHide>(); },
         [] { EXPECT_FALSE(Active(Screen<UI::UIContainerExplo>())); }},
        {"both common containers shown", [] { return std::make_shared<Steps::StepUIContainerCommunShow>(); },
         [] {
             EXPECT_TRUE(Active(Screen<UI::UIContainerCommon>()));
             EXPECT_TRUE(Active(Screen<UI::UIContainerCommon2>()));
         }},
        {"both common containers hidden", [] { return std::make_shared<Steps::StepUIContainerCommunHide>(); },
         [] {
             EXPECT_FALSE(Active(Screen<UI::UIContainerCommon>()));
             EXPECT_FALSE(Active(Screen<UI::UIContainerCommon2>()));
         }},
        {"battle HUD layer hidden", [] { return std::make_shared<Steps::StepUIHUDContainerBattleHide>(); },
         [] { EXPECT_FALSE(Active(UI::UIManager::containerHudBattle.Get())); }},
        {"battle HUD layer shown", [] { return std::make_shared<Steps::StepUIHUDContainerBattleShow>(); },
         [] { EXPECT_TRUE(Active(UI::UIManager::containerHudBattle.Get())); }},
        {"exploration HUD layer hidden", [] { return std::make_shared<Steps::StepUIHUDContainerExploHide>(); },
         [] {
             EXPECT_FALSE(Active(UI::UIManager::containerHudExplo.Get()));
             EXPECT_TRUE(Active(UI::UIManager::containerHudBattle.Get())) << "the other layer stays";
         }},
        {"exploration HUD layer shown", [] { return std::make_shared<Steps::StepUIHUDContainerExploShow>(); },
         [] { EXPECT_TRUE(Active(UI::UIManager::containerHudExplo.Get())); }},
        {"gauge shown at the mission's value 12: level 2, two fifths on", [] { return std::make_shared<Steps::StepUIDungeonAwakeShow>(); },
         [] {
             EXPECT_TRUE(Active(Gauge()));
             EXPECT_EQ(GaugeLabel(), "2");
             EXPECT_FLOAT_EQ(Gauge()->ShownFill(), 0.4f);
         }},
        {"gauge refreshed after the value rose to 16", [this] {
             gauge->SetAwakeValue(16);
             return std::make_shared<Steps::StepUIDungeonAwakeSlotsRefresh>();
         },
         [] {
             EXPECT_EQ(GaugeLabel(), "3");
             EXPECT_NEAR(Gauge()->ShownFill(), 0.2f, 1e-5f);
             EXPECT_EQ(Gauge()->ValueBeforeChange(), 16);
         }},
        {"gauge hidden", [] { return std::make_shared<Steps::StepUIDungeonAwakeHide>(); },
         [] { EXPECT_FALSE(Active(Gauge())); }},
        {"warning background shown, any spirit", [] { return std::make_shared<Steps::StepUIVessantShow>(false); },
         [this] {
             EXPECT_TRUE(Active(Screen<UI::UIBgVessant>()));
             EXPECT_EQ(WarningsPlayed(), 1);
         }},
        {"warning background hidden", [] { return std::make_shared<Steps::StepUIVessantHide>(); },
         [] { EXPECT_FALSE(Active(Screen<UI::UIBgVessant>())); }},
        {"warning background shown the same way for a critical-only spirit", [] { return std::make_shared<Steps::StepUIVessantShow>(true); },
         [this] {
             EXPECT_TRUE(Active(Screen<UI::UIBgVessant>()));
             EXPECT_EQ(WarningsPlayed(), 2) << "once a show";
         }},
        {"letterbox in", [] { return std::make_shared<Steps::StepUICinematicShow>(); },
         [] {
             auto* letterbox = Screen<UI::UICinematic>();
             EXPECT_TRUE(Active(letterbox));
             EXPECT_LT(BarHeight(letterbox->Top()), 1.0f) << "the bars are still growing";
         }},
        {"letterbox out", [] { return std::make_shared<Steps::StepUICinematicHide>(); },
         [] { EXPECT_TRUE(Active(Screen<UI::UICinematic>())) << "on until the bars are out"; }},
        {"meta bar shown, menu clickable", [] { return std::make_shared<Steps::StepUIMetaShow>(); },
         [] {
             EXPECT_TRUE(Screen<UI::UIMeta>()->GetGameObject()->FindChild("Bar")->ActiveSelf());
             EXPECT_TRUE(Active(Screen<UI::UIResourceNoctrine>()));
             EXPECT_TRUE(Screen<UI::UIBtnMenu>()->IsInteractable());
         }},
        {"meta bar disabled: menu not clickable, bar still up", [] { return std::make_shared<Steps::StepUIMetaDisable>(); },
         [] {
             EXPECT_TRUE(Screen<UI::UIMeta>()->GetGameObject()->FindChild("Bar")->ActiveSelf());
             EXPECT_FALSE(Screen<UI::UIBtnMenu>()->IsInteractable());
         }},
        {"meta bar hidden, the menu keeps its state", [] { return std::make_shared<Steps::StepUIMetaHide>(); },
         [] {
             EXPECT_FALSE(Screen<UI::UIMeta>()->GetGameObject()->FindChild("Bar")->ActiveSelf());
             EXPECT_FALSE(Active(Screen<UI::UIResourceNoctrine>()));
             EXPECT_FALSE(Screen<UI::UIBtnMenu>()->IsInteractable());
         }},
    };
    ASSERT_NE(Gauge(), nullptr) << "the shipped common container holds its gauge";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto [frame, laneWentOn] = Play(row.make());
        EXPECT_EQ(frame, 1);
        EXPECT_TRUE(laneWentOn);
        row.expect();
    }
    EXPECT_EQ(log->Count(LogType::Error), 0);
}

// What is tested: the letterbox's bars run on after their steps, and the hide switches it off.
// Actions: let the interface's start settle; play the show, then 1 s later the hide, then 1 s
// more.
// Expected: the start's hide of flat bars keeps the letterbox on, flat, for its 0.8 s; the bars
// full height 0.8 s after the show; flat and the letterbox off 0.8 s after the hide.
TEST_F(ContainerStepsTest, TheLetterboxBarsGrowAndShrinkOverTheirTimeAfterTheirSteps)
{
    auto* letterbox = Screen<UI::UICinematic>();
    ASSERT_NE(letterbox, nullptr);
    EXPECT_TRUE(Active(letterbox)) << "the registry's hide plays out on flat bars";
    EXPECT_FLOAT_EQ(BarHeight(letterbox->Top()), 0.0f);
    Tick(7);
    EXPECT_FALSE(Active(letterbox));
    EXPECT_FLOAT_EQ(BarHeight(letterbox->Top()), 0.0f) << "flat from the start";
    EXPECT_EQ(Play(std::make_shared<Steps::StepUICinematicShow>()).first, 1);
    Tick(7); // 1 s after the show
    EXPECT_FLOAT_EQ(BarHeight(letterbox->Top()), 1.0f);
    EXPECT_FLOAT_EQ(BarHeight(letterbox->Bottom()), 1.0f);
    EXPECT_EQ(Play(std::make_shared<Steps::StepUICinematicHide>()).first, 1);
    Tick(3);
    EXPECT_GT(BarHeight(letterbox->Bottom()), 0.0f) << "still shrinking at 0.5 s";
    EXPECT_TRUE(Active(letterbox));
    Tick(4);
    EXPECT_FLOAT_EQ(BarHeight(letterbox->Top()), 0.0f);
    EXPECT_FLOAT_EQ(BarHeight(letterbox->Bottom()), 0.0f);
    EXPECT_FALSE(Active(letterbox));
}

// What is tested: the gauge, the warning background and the letterbox as the player sees them.
// Actions: with the mission's gauge at 12, show the common containers and the gauge, the
// warning and the letterbox; 1 s later write the headless frame (into CINDRAL_SCREENSHOT_DIR
// when set) and read it back.
// Expected: both bars black across the top and bottom; the screen's middle tinted red; about
// two fifths of the gauge's ring in its fill colour, below the meta bar at the right.
TEST_F(ContainerStepsTest, TheGaugeWarningAndLetterboxDrawOnTheMissionScreen)
{
    for (auto step : std::vector<std::shared_ptr<IStep>>{std::make_shared<Steps::StepUIContainerCommunShow>(),
                                                         std::make_shared<Steps::StepUIDungeonAwakeShow>(),
                                                         std::make_shared<Steps::StepUIVessantShow>(false),
                                                         std::make_shared<Steps::StepUICinematicShow>()}) {
        Append(step);
    }
    Tick(8);
    namespace fs = std::filesystem;
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const fs::path into = wanted && *wanted ? fs::path(wanted) : fs::temp_directory_path() / "cindral-shots";
    fs::create_directories(into);
    const fs::path file = into / "mission-gauge-letterbox-headless.png";
    fs::remove(file);
    app->Render().CaptureScreenshotTo(file);
    Tick();
    const auto picture = Brasswick::Engine::RenderContent::ReadPng(file, "shot");
    ASSERT_NE(picture, nullptr) << file;
    ASSERT_EQ(picture->Width(), 1280);
    // (x, y) from the picture's top left.
    const auto pixel = [&](int x, int y) {
        const std::uint8_t* p = picture->Pixels().data() + (static_cast<std::size_t>(y) * picture->Width() + x) * 4;
        return glm::ivec3(p[0], p[1], p[2]);
    };
    for (int x : {20, 640, 1260}) {
        EXPECT_EQ(pixel(x, 40), glm::ivec3(0)) << "top bar at " << x;
        EXPECT_EQ(pixel(x, 690), glm::ivec3(0)) << "bottom bar at " << x;
    }
    const glm::ivec3 middle = pixel(640, 360);
    EXPECT_GT(middle.r, middle.g + 15) << "the warning's red tint";
    int filled = 0;
    for (int y = 144; y < 228; ++y) {
        for (int x = 1180; x < 1264; ++x) {
            const glm::ivec3 c = pixel(x, y);
            if (c.r > 150 && c.g < 90 && c.b < 80) ++filled;
        }
    }
    // The ring between the gauge's 76 px face and its 46 px core holds about 3700 pixels.
    EXPECT_GT(filled, 1000) << "two fifths of the ring";
    EXPECT_LT(filled, 2200) << "not the whole ring";
}

// What is tested: a step whose screen is missing.
// Actions: per row, take the row's screens away, play the step.
// Expected: one error naming the step and the screen (or the container's unset gauge field),
// nothing called, the step done in frame 2 and the lane going on then; the common containers'
// steps without the second container show or hide the first alone, silently, in frame 1.
TEST_F(ContainerStepsTest, AMissingScreenIsOneErrorAndTheLaneGoesOnNextFrame)
{
    const auto gone = [](Brasswick::Engine::Component* screen) {
        if (screen) Brasswick::Engine::GameObject::DestroyImmediate(screen->GetGameObject());
    };
    struct Row {
        const char* name;
        std::function<void()> remove;
        std::function<std::shared_ptr<IStep>()> make;
        std::vector<std::string> error;
        int frame;
        // The first container's state after the step, where the row looks at it.
        int commonShown = -1;
    } rows[] = {
        {"common show without the second container", [&] { gone(Screen<UI::UIContainerCommon2>()); },
         [] { return std::make_shared<Steps::StepUIContainerCommunShow>(); }, {}, 1, 1},
        {"common hide without the second container", [] {},
         [] { return std::make_shared<Steps::StepUIContainerCommunHide>(); }, {}, 1, 0},
        {"gauge show with the container's gauge gone", [&] { gone(Gauge()); },
         [] { return std::make_shared<Steps::StepUIDungeonAwakeShow>(); },
         {"[StepUIDungeonAwakeShow]", "UIAwakeLevel", "awakeLevel"}, 2},
        {"gauge refresh, gauge gone", [] {}, [] { return std::make_shared<Steps::StepUIDungeonAwakeSlotsRefresh>(); },
         {"[StepUIDungeonAwakeSlotsRefresh]", "awakeLevel"}, 2},
        {"gauge hide, gauge gone", [] {}, [] { return std::make_shared<Steps::StepUIDungeonAwakeHide>(); },
         {"[StepUIDungeonAwakeHide]", "awakeLevel"}, 2},
        {"common show without the common container", [&] { gone(Screen<UI::UIContainerCommon>()); },
         [] { return std::make_shared<Steps::StepUIContainerCommunShow>(); },
         {"[StepUIContainerCommunShow]", "screen UIContainerCommon"}, 2},
        {"gauge show without the common container", [] {}, [] { return std::make_shared<Steps::StepUIDungeonAwakeShow>(); },
         {"[StepUIDungeonAwakeShow]", "screen UIContainerCommon"}, 2},
        {"battle container", [&] { gone(Screen<UI::UIContainerBattle>()); },
         [] { return std::make_shared<Steps::StepUIContainerBattleShow>(); },
         {"[StepUIContainerBattleShow]", "screen UIContainerBattle"}, 2},
        {"exploration container", [&] { gone(Screen<UI::UIContainerExplo>()); },
         [] { return std::make_shared<Steps::StepUIContainerExploHide>(); },
         {"[StepUIContainerExploHide]", "screen UIContainerExplo"}, 2},
        {"battle HUD layer", [&] { gone(UI::UIManager::containerHudBattle.Get()); },
         [] { return std::make_shared<Steps::StepUIHUDContainerBattleShow>(); },
         {"[StepUIHUDContainerBattleShow]", "containerHudBattle"}, 2},
        {"exploration HUD layer", [&] { gone(UI::UIManager::containerHudExplo.Get()); },
         [] { return std::make_shared<Steps::StepUIHUDContainerExploHide>(); },
         {"[StepUIHUDContainerExploHide]", "containerHudExplo"}, 2},
        {"warning background", [&] { gone(Screen<UI::UIBgVessant>()); },
         [] { return std::make_shared<Steps::StepUIVessantShow>(true); },
         {"[StepUIVessantShow]", "screen UIBgVessant"}, 2},
        {"letterbox", [&] { gone(Screen<UI::UICinematic>()); }, [] { return std::make_shared<Steps::StepUICinematicShow>(); },
         {"[StepUICinematicShow]", "screen UICinematic"}, 2},
        {"meta bar", [&] { gone(Screen<UI::UIMeta>()); }, [] { return std::make_shared<Steps::StepUIMetaDisable>(); },
         {"[StepUIMetaDisable]", "screen UIMeta"}, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.remove();
        log.emplace();
        const auto [frame, laneWentOn] = Play(row.make());
        EXPECT_EQ(frame, row.frame);
        EXPECT_TRUE(laneWentOn);
        EXPECT_EQ(log->Count(LogType::Error), row.error.empty() ? 0 : 1);
        if (!row.error.empty()) {
            EXPECT_EQ(log->Count(LogType::Error, row.error), 1);
        }
        if (row.commonShown >= 0) {
            EXPECT_EQ(Active(Screen<UI::UIContainerCommon>()), row.commonShown == 1);
        }
    }
    EXPECT_EQ(Screen<UI::UIContainerCommon2>(), nullptr);
    EXPECT_EQ(WarningsPlayed(), 0) << "no warning played without its background";
}

} // namespace
} // namespace ContainerStepTests
