// The window that announces an earned canticle, in the shipped hub scenes: how it pops in and
// goes away over time, the goal line it shows, the context layers it holds and drops, and the
// announcements of a return that earns two canticles. One test photographs it as the player
// sees it, into the folder CINDRAL_SCREENSHOT_DIR names (else the temporary folder).

#include "ReturnSequenceFixture.h"

#include "hub/CanticleUnlockObjective.h"
#include "platform/core/Time.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "ui/contexts/GameContextStarholdMissionCanticleUnlock.h"
#include "ui/mission/UICanticleCard.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace ReturnSequenceTests {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using Cindral::Contexts::GameContextStarholdMissionCanticleUnlock;
using Brasswick::Engine::LogType;
using Window = Hub::UIWindowCanticleUnlock;

class CanticleUnlockWindowTest : public ReturnSequenceTest {
protected:
    // The hub entered without a run, its start played out, so the window host is idle.
    Window* EnterIdleHub()
    {
        EnterHub();
        Drive(20);
        Steps().clear();
        Window* window = Hub::UIStarholdWindow::GetWindow<Window>();
        EXPECT_NE(window, nullptr);
        return window;
    }
    Window* Announce(const char* canticle)
    {
        Window* window = Hub::UIStarholdWindow::GetWindow<Window>();
        if (!window) return nullptr;
        window->Populate(content.Named<Hub::Canticle>(canticle));
        EXPECT_EQ(Hub::UIStarholdWindow::Open<Window>(), window);
        return window;
    }
    // The times, from `since`, of the one-shots played on that path.
    std::vector<double> OneShots(const std::string& path, double since)
    {
        std::vector<double> times;
        for (const auto& call : Recorder().Calls()) {
            if (call.kind == Engine::AudioCall::Kind::OneShot && call.path == path && call.time >= since - 1e-6) {
                times.push_back(call.time - since);
            }
        }
        return times;
    }
    static bool OnTop() { return GameContextSystem::HasContext(GameContextStarholdMissionCanticleUnlock::Instance(), -1); }
    static float Scale(Engine::GameObject* object) { return object->GetTransform().LocalScale().x; }

    // How the window looks at one moment of its opening or closing.
    struct Look {
        float headlineScale;
        float headlineAlpha;
        float windowScale;
        float groupAlpha;
    };
    static Look LookOf(Window* window)
    {
        Engine::Label* headline = window->UnlockText();
        const Engine::CanvasGroup* group = window->GetGameObject()->GetComponent<Engine::CanvasGroup>();
        return {Scale(headline->GetGameObject()), headline->GetColor().a, Scale(window->GetGameObject()),
                group ? group->Alpha() : -1.0f};
    }
    // Frames until `at` seconds after `start`.
    void Until(double start, double at)
    {
        while (Engine::Time::TimeSinceStartup() - start < at - 1e-4) app->Tick();
    }
};

// What is tested: the opening over time. Actions: announce a canticle and sample the window at
// set moments. Expected: the headline grows from 0 with a fast-then-slow ease over 0.4 s and turns
// from clear to white in 0.1 s; the window scales in over 0.3 s after 0.2 s and fades in over
// 0.2 s after 0.3 s; the opening sound plays once; the window's own context is on top of the
// layers and the particles show.
TEST_F(CanticleUnlockWindowTest, TheWindowPopsInOnItsTimesAndTakesItsLayer)
{
    Window* window = EnterIdleHub();
    ASSERT_NE(window, nullptr);
    const int layerBefore = Layer();
    ASSERT_NE(Announce("Canticle_Hushmere"), nullptr);
    // The host opens it at the end of the frame.
    app->Tick();
    const double start = Engine::Time::TimeSinceStartup();

    EXPECT_TRUE(OnTop());
    EXPECT_EQ(Layer(), layerBefore + 1);
    ASSERT_NE(window->PrayerParticles(), nullptr);
    EXPECT_TRUE(window->PrayerParticles()->ActiveSelf());
    EXPECT_THAT(OneShots(Window::kOpenSound, start), ElementsAre(::testing::DoubleNear(0.0, 0.05)));

    const struct {
        double at;
        Look low;
        Look high;
    } moments[] = {
        // At once everything is hidden.
        {0.0, {0.0f, 0.0f, 0.0f, 0.0f}, {0.05f, 0.05f, 0.0f, 0.0f}},
        // 0.1 s: the headline is white and, eased out exponentially, past 80 % of its size (a
        // quarter of its time); the window still waits.
        {0.1, {0.8f, 1.0f, 0.0f, 0.0f}, {0.85f, 1.0f, 0.0f, 0.0f}},
        // 0.3 s: the window a third of its time in (eased out), the fade not begun.
        {0.3, {0.99f, 1.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 0.6f, 0.0f}},
        // 0.4 s: the window two thirds in, the fade half.
        {0.4, {1.0f, 1.0f, 0.85f, 0.7f}, {1.0f, 1.0f, 0.92f, 0.8f}},
        // 0.55 s: all of it has arrived.
        {0.55, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE("at " + std::to_string(m.at) + " s");
        Until(start, m.at);
        const Look look = LookOf(window);
        EXPECT_GE(look.headlineScale, m.low.headlineScale - 1e-3f);
        EXPECT_LE(look.headlineScale, m.high.headlineScale + 1e-3f);
        EXPECT_GE(look.headlineAlpha, m.low.headlineAlpha - 1e-3f);
        EXPECT_LE(look.headlineAlpha, m.high.headlineAlpha + 1e-3f);
        EXPECT_GE(look.windowScale, m.low.windowScale - 1e-3f);
        EXPECT_LE(look.windowScale, m.high.windowScale + 1e-3f);
        EXPECT_GE(look.groupAlpha, m.low.groupAlpha - 1e-3f);
        EXPECT_LE(look.groupAlpha, m.high.groupAlpha + 1e-3f);
    }
    EXPECT_EQ(OneShots(Window::kOpenSound, start).size(), 1u);
    EXPECT_EQ(window->UnlockText()->GetColor(), (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

// What is tested: the close over time, for a window that is not the last and one that is.
// Actions: confirm an opened announcement and sample it. Expected: its layer goes at once (and,
// for the last one only, the temporary layer beneath it), the particles go off and the closing
// sound plays; the fade to 0 runs over 0.2 s after 0.2 s, slow at first; the shrink over 0.5 s
// after 0.2 s; the window closes (hidden, its callback run) at 0.7 s, not before.
TEST_F(CanticleUnlockWindowTest, TheCloseDropsItsLayersAndShrinksAwayIn0_7s)
{
    Window* window = EnterIdleHub();
    ASSERT_NE(window, nullptr);
    for (bool last : {false, true}) {
        SCOPED_TRACE(last ? "the last" : "not the last");
        GameContextSystem::AddTemporaryLayer();
        const int temporary = Layer();
        window->isLast = last;
        ASSERT_NE(Announce("Canticle_Hushmere"), nullptr);
        bool closed = false;
        window->onClose = [&closed] { closed = true; };
        TickSeconds(*app, 1.0f);
        ASSERT_EQ(Layer(), temporary + 1);

        window->BtnValidate();
        // The host closes it at the end of the frame.
        app->Tick();
        const double start = Engine::Time::TimeSinceStartup();
        EXPECT_FALSE(OnTop());
        EXPECT_EQ(Layer(), last ? temporary - 1 : temporary);
        EXPECT_FALSE(window->PrayerParticles()->ActiveSelf());
        EXPECT_EQ(OneShots(Window::kCloseSound, start - 0.1).size(), 1u);

        const struct {
            double at;
            float alphaLow, alphaHigh, scaleLow, scaleHigh;
            bool open;
        } moments[] = {
            {0.15, 1.0f, 1.0f, 1.0f, 1.0f, true},
            // Half-way through the fade, eased in-sine: 0.71, where a straight line gives 0.5.
            {0.3, 0.68f, 0.73f, 0.6f, 0.68f, true},
            {0.45, 0.0f, 0.0f, 0.2f, 0.3f, true},
            {0.65, 0.0f, 0.0f, 0.0f, 0.05f, true},
            {0.8, 0.0f, 0.0f, 0.0f, 0.0f, false},
        };
        for (const auto& m : moments) {
            SCOPED_TRACE("at " + std::to_string(m.at) + " s");
            Until(start, m.at);
            const Look look = LookOf(window);
            EXPECT_GE(look.groupAlpha, m.alphaLow - 1e-3f);
            EXPECT_LE(look.groupAlpha, m.alphaHigh + 1e-3f);
            EXPECT_GE(look.windowScale, m.scaleLow - 1e-3f);
            EXPECT_LE(look.windowScale, m.scaleHigh + 1e-3f);
            EXPECT_EQ(!closed, m.open);
            EXPECT_EQ(window->GetGameObject()->ActiveSelf(), m.open);
        }
        if (!last) GameContextSystem::RemoveTemporaryLayer();
        EXPECT_EQ(Layer(), temporary - 1);
    }
}

// What is tested: the goal line. Actions: announce canticles in turn, the statistics of the hub
// save set for each. Expected: the goal's requirement, one space and the progression term with
// the statistic read now and the goal (12 of 10 scans; 1 of 5 missions); a goal-less canticle
// shows an empty line, not the line of the canticle before it; without any campaign statistics
// the count reads 0.
TEST_F(CanticleUnlockWindowTest, TheGoalLineShowsTheRequirementAndTheProgressReached)
{
    Window* window = EnterIdleHub();
    ASSERT_NE(window, nullptr);
    const struct {
        const char* canticle;
        std::function<void()> stats;
        std::string goal;
    } cases[] = {
        {"Canticle_PrayerOfTegrium", [this] { Hub().gameStats->vexilScanned = 12; }, "Scan 10 vexils 12 / 10"},
        {"Canticle_Yssalune", [] {}, ""},
        {"Canticle_Hushmere", [this] { Hub().gameStats->missionDone = 1; }, "Complete 5 missions 1 / 5"},
        {"Canticle_PrayerOfTegrium", [this] { Hub().gameStats.reset(); }, "Scan 10 vexils 0 / 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.canticle);
        c.stats();
        ASSERT_NE(Announce(c.canticle), nullptr);
        app->Tick();
        EXPECT_EQ(window->CanticleGoal()->Text(), c.goal);
        EXPECT_EQ(Window::GoalText(window->GetCanticle().get()), c.goal);
        EXPECT_EQ(window->Card()->GetCanticle(), window->GetCanticle()) << "the card shows the canticle announced";
        window->BtnValidate();
        TickSeconds(*app, 1.0f);
        EXPECT_FALSE(window->IsOpen());
    }
    EXPECT_EQ(Window::GoalText(nullptr), "");
}

// What is tested: a return that earns two canticles. Actions: a won run with one canticle owned
// before, so the statistics earn two more; the player confirms each window. Expected: one window
// each, in the configuration's order, the second marked last; each pushes its layer over the
// temporary one and drops it; only the second's close also drops the temporary layer, so the end
// of the return has nothing left to drop.
TEST_F(CanticleUnlockWindowTest, TwoEarnedCanticlesAreAnnouncedInOrderAndOnlyTheLastDropsTheTemporaryLayer)
{
    Hub().gameStats->missionDone = 4;
    Hub().canticles->owneds = {content.Named<Hub::Canticle>("Canticle_Yssalune")};
    Hub().currentDeployment = Run("Mission_Morkhal_01", MISSION_STATE::SUCCESS);

    EnterHub();
    const std::vector<std::string> steps = Drive();

    // The report holds a layer of its own over the temporary one.
    const auto from = std::find(steps.begin(), steps.end(), "reward layer 2 lock on");
    ASSERT_NE(from, steps.end());
    EXPECT_THAT(std::vector<std::string>(from, std::min(from + 9, steps.end())),
                ElementsAre("reward layer 2 lock on", "layer 1", "layer 2", "canticle Canticle_Hushmere", "layer 1", "layer 2",
                            "canticle Canticle_TamingTheVessant last", "layer 1", "layer 0"));
    EXPECT_EQ(steps.back(), "autosave") << "the return's own removal finds no temporary layer";
    EXPECT_EQ(Layer(), 0);
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Text();
}

// The window as the player sees it with a mouse, photographed at 1280x720 once it has arrived.
TEST_F(CanticleUnlockWindowTest, TheAnnouncementIsPhotographedAsShown)
{
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const fs::path into = wanted && *wanted ? fs::path(wanted) : fs::temp_directory_path() / "cindral-shots";
    fs::create_directories(into);
    Cindral::Dungeon::UI::ControllerManager::SetOverrideControllerType(
        Cindral::Dungeon::UI::ControllerManager::CONTROLLER_TYPE::MOUSE);
    Window* window = EnterIdleHub();
    ASSERT_NE(window, nullptr);
    // The canticle with a full card (name, icon, effect lines, fluff), shown earned through
    // another canticle's mission goal, which the statistics have just met.
    const auto shown = content.Named<Hub::Canticle>("Canticle_Yssalune");
    const auto goal = content.Named<Hub::Canticle>("Canticle_Hushmere");
    ASSERT_TRUE(shown && goal && goal->unlockObjective);
    shown->unlockObjective = goal->unlockObjective;
    Hub().gameStats->missionDone = 5;
    ASSERT_NE(Announce("Canticle_Yssalune"), nullptr);
    TickSeconds(*app, 1.0f);
    EXPECT_EQ(window->CanticleGoal()->Text(), "Complete 5 missions 5 / 5");

    const fs::path file = into / "canticle-unlock-headless.png";
    fs::remove(file);
    app->Render().CaptureScreenshotTo(file);
    app->Tick();
    const auto picture = Engine::RenderContent::ReadPng(file, file.filename().string());
    ASSERT_NE(picture, nullptr) << file;
    EXPECT_EQ(picture->Width(), 1280);
    EXPECT_EQ(picture->Height(), 720);
}

} // namespace
} // namespace ReturnSequenceTests
