#include "GameStateSwitchFixture.h"

#include "config/AssetBundleHelper.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

namespace BootTests {
namespace {

using Cindral::Boot::AssetBundleHelper;

Engine::Routine Note(Engine::Testing::Journal* journal, std::string what)
{
    journal->Note(what);
    co_return;
}

// Unloads a scene, then notes that it went on.
Engine::Routine UnloadThenNote(Engine::Testing::Journal* journal, std::string scene)
{
    co_yield AssetBundleHelper::UnloadSceneAsync(scene);
    journal->Note("after unloading " + scene);
}

class UILoadingTest : public GameStateSwitchFixture {
protected:
    UILoading& Screen() { return *UILoading::Instance(); }
    UILoading::Callback Noting(std::string what)
    {
        return [this, what] { return Note(&journal, what); };
    }
    // Frames until the predicate holds, at most `limit`; -1 when it never does.
    template <class Done>
    int FramesUntil(Done done, int limit = 60)
    {
        for (int frame = 0; frame <= limit; ++frame) {
            if (done()) return frame;
            app->Tick();
        }
        return -1;
    }
};

TEST_F(UILoadingTest, WhenItWakesItIsTheInstanceWithItsContainerHidden)
{
    ASSERT_NE(UILoading::Instance(), nullptr);
    EXPECT_EQ(Screen().GetGameObject()->Name(), "LoadingScreen");
    ASSERT_NE(Screen().Container(), nullptr);
    EXPECT_EQ(Screen().Container()->Name(), "Container");
    EXPECT_FALSE(Screen().IsShown());
    EXPECT_TRUE(Screen().GetGameObject()->ActiveSelf()) << "its own object stays up to run routines";
}

// The fades take 0.5 s whatever duration is asked for, in real time (a paused game still
// fades); a duration of 0 or less acts at once, and a show at once starts its callback at once.
TEST_F(UILoadingTest, FadesTakeHalfASecondWhateverTheDuration)
{
    const struct {
        bool show;
        float duration;
        float timeScale;
        int frames;  // until shown at alpha 1, or hidden
        bool callback;
    } cases[] = {
        {true, 0.3f, 1.0f, 15, true},  {true, 1.0f, 1.0f, 15, true},   {true, 5.0f, 0.0f, 15, true},
        {true, 0.0f, 1.0f, 0, true},   {true, -1.0f, 1.0f, 0, true},   {false, 0.3f, 1.0f, 15, false},
        {false, 5.0f, 0.0f, 15, false}, {false, 0.0f, 1.0f, 0, false}, {false, -2.0f, 1.0f, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.show ? "show " : "hide ") + std::to_string(c.duration) + " at time scale "
                     + std::to_string(c.timeScale));
        // Start from the opposite end.
        c.show ? UILoading::Hide(0.0f) : UILoading::Show(0.0f);
        Frames(1);
        journal.notes.clear();
        Engine::Time::SetTimeScale(c.timeScale);

        if (c.show) {
            UILoading::Show(c.duration, Noting("callback"));
            EXPECT_TRUE(Screen().IsShown());
            EXPECT_EQ(Screen().Alpha(), c.frames > 0 ? 0.0f : 1.0f);
        } else {
            UILoading::Hide(c.duration);
        }
        EXPECT_EQ(FramesUntil([&] { return c.show ? Screen().Alpha() == 1.0f : !Screen().IsShown(); }), c.frames);
        const long fadeEnd = static_cast<long>(Engine::Time::FrameCount());
        Frames(30);
        EXPECT_EQ(FrameOf("callback"), c.callback ? fadeEnd : -1) << "the callback runs when the fade ends";
        EXPECT_EQ(Screen().IsShown(), c.show);
        EXPECT_EQ(Screen().Alpha(), c.show || c.frames == 0 ? 1.0f : 0.0f);
        Engine::Time::SetTimeScale(1.0f);
    }
}

// A new fade stops the one in progress; hiding at once leaves a fade-in to end (and run its
// callback), as nothing asked to stop it.
TEST_F(UILoadingTest, ANewFadeStopsTheOneInProgress)
{
    enum Op { ShowAtOnce, FadeIn, HideAtOnce, FadeOut };
    const auto run = [this](Op op) {
        switch (op) {
        case ShowAtOnce: UILoading::Show(0.0f); break;
        case FadeIn: UILoading::Show(0.5f, Noting("callback")); break;
        case HideAtOnce: UILoading::Hide(0.0f); break;
        case FadeOut: UILoading::Hide(0.5f); break;
        }
    };
    const struct {
        const char* what;
        Op first;
        Op second;
        bool shown;
        float alpha;
        bool callback;
    } cases[] = {
        {"show at once during a fade-out", FadeOut, ShowAtOnce, true, 1.0f, false},
        {"fade-out during a fade-in", FadeIn, FadeOut, false, 0.0f, false},
        {"fade-in during a fade-out", FadeOut, FadeIn, true, 1.0f, true},
        {"hide at once during a fade-in", FadeIn, HideAtOnce, false, 1.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UILoading::Show(0.0f);
        Frames(1);
        journal.notes.clear();
        run(c.first);
        Frames(5);
        run(c.second);
        Frames(40);
        EXPECT_EQ(Screen().IsShown(), c.shown);
        EXPECT_EQ(Screen().Alpha(), c.alpha);
        EXPECT_EQ(FrameOf("callback") >= 0, c.callback);
    }
}

// The callback runs on the loading screen's object: it outlives the scene of whoever asked,
// which it may unload itself (the boot's hand-over to the main menu does).
TEST_F(UILoadingTest, TheCallbackOutlivesTheCallersScene)
{
    LoadAll({"BattleConfig"});
    Frames(1);
    UILoading::Show(0.3f, [this] { return UnloadThenNote(&journal, "BattleConfig"); });
    Frames(30);
    EXPECT_FALSE(Scenes().IsLoaded("BattleConfig"));
    EXPECT_GE(FrameOf("after unloading BattleConfig"), 0);
}

// A container that is missing, or that would hide the screen's own object, is an error; the
// screen then shows nothing, and a switch still runs to its end.
TEST_F(UILoadingTest, WithoutAUsableContainerSwitchesStillRun)
{
    const struct {
        const char* what;
        nlohmann::json fields;
    } cases[] = {
        {"no field", nlohmann::json::object()},
        {"nothing there", {{"container", "Broken/Nowhere"}}},
        {"its own object", {{"container", "Broken/Screen"}}},
        {"its parent", {{"container", "Broken"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.entries.clear();
        Engine::GameObject* root = loadingScene->CreateGameObject("Broken");
        Engine::GameObject* object = root->CreateChild("Screen");
        object->SetActive(false);
        auto* broken = object->AddComponent<UILoading>();
        broken->LoadFields(Engine::FieldReader(c.fields, "UILoadingTest"));
        object->SetActive(true);
        EXPECT_EQ(log.Count(Engine::LogType::Error, {"[UILoading]", "'Screen'"}), 1);
        EXPECT_EQ(UILoading::Instance(), broken);
        EXPECT_EQ(broken->Container(), nullptr);
        EXPECT_TRUE(object->ActiveInHierarchy());

        GameStateConfig::Current(GameStateConfig::endingDefeat);
        UILoading::GoTo(GameStateConfig::endingVictory, {}, true);
        Settle();
        EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::endingVictory);
        EXPECT_TRUE(Scenes().IsLoaded("Ending_Illustration_Velkhor_Defeated"));
        Engine::GameObject::Destroy(root);
        Scenes().UnloadSceneAsync("Ending_Illustration_Velkhor_Defeated");
        Frames(1);
        EXPECT_EQ(UILoading::Instance(), nullptr);
    }
}

TEST_F(UILoadingTest, WithoutALoadingScreenNothingHappensButAnError)
{
    Engine::GameObject::Destroy(Screen().GetGameObject());
    Frames(1);
    ASSERT_EQ(UILoading::Instance(), nullptr);
    log.entries.clear();
    UILoading::Show(0.5f, Noting("callback"));
    UILoading::Hide(0.5f);
    UILoading::GoTo(GameStateConfig::meta, {}, true);
    Frames(30);
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"no loading screen"}), 3);
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::mainMenu);
    EXPECT_FALSE(GameStateSwitch::IsRunning());
    EXPECT_LT(FrameOf("callback"), 0);
}

} // namespace
} // namespace BootTests
