/*
 * Checks the scene loading, unloading and path helpers by calling them with names alone, then
 * comparing what they return with the application's scene list, the captured log and a count of
 * asset releases. The helpers are handed no application, so the tests rely on the fixture's one
 * being the one they act on. Time moves only through Tick, which makes the frame counts below
 * exact. Each test gets a fresh fixture, so log counts and loaded copies add up within a test but
 * not across tests.
 */
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "config/AssetBundleHelper.h"
#include "platform/core/Application.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>

namespace Cindral::Boot {
// Named rather than anonymous: the test files of a batch are compiled as one.
namespace AssetBundleHelperTestFile {

using namespace Brasswick::Engine;

class RoutineHost : public Component {};

// Scene loads by name on a headless application, with routines run on a holder of their own
// scene (so unloading the scenes under test never stops them).
class AssetBundleHelperTest : public ::testing::Test {
protected:
    AssetBundleHelperTest()
    {
        // EXPECT rather than ASSERT: a fatal assertion returns from its function, which a
        // constructor does not allow.
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        host = app.Scenes().CreateScene("Host")->CreateGameObject("Host")->AddComponent<RoutineHost>();
        releaseHook = app.Scenes().AddReleaseHook([this] { ++releases; });
    }
    // The hook captures this and counts into a member declared after app, which is therefore gone
    // before app is destroyed. Removing it here keeps a release during the application's teardown
    // from reaching it.
    ~AssetBundleHelperTest() override { app.Scenes().RemoveReleaseHook(releaseHook); }

    // The tests read a routine's first log line, or its end, right after this call with no tick
    // between, so they count on it running up to its first wait here.
    RoutineHandle Start(Routine routine) { return host->StartRoutine(std::move(routine)); }
    bool Running(RoutineHandle handle) { return app.Routines().IsRunning(handle); }
    // Frames until the routine ends, or -1 after 20.
    int FramesToEnd(RoutineHandle handle)
    {
        for (int frames = 0; frames <= 20; ++frames) {
            // Checked before the tick: a routine that has already ended gives 0, one that ends
            // during the first tick gives 1.
            if (!Running(handle)) return frames;
            app.Tick();
        }
        return -1;
    }
    int Loaded(const char* name)
    {
        int count = 0;
        // Counts instead of stopping at the first match, since several copies of one scene can be
        // loaded at once.
        for (Scene* scene : app.Scenes().LoadedScenes()) count += scene->Name() == name ? 1 : 0;
        return count;
    }

    // Declared first, so it is there before the content and the application are built and outlives
    // both.
    LogCapture log;
    GameContent content;
    Application app{SceneTests::ContentDir()};
    RoutineHost* host = nullptr;
    int releaseHook = 0;
    int releases = 0;
};

TEST_F(AssetBundleHelperTest, UnloadingLogsWaitsAndThenReleasesTheUnusedAssets)
{
    ASSERT_TRUE(AssetBundleHelper::LoadScene("TestBootStub"));
    const RoutineHandle unload = Start(AssetBundleHelper::UnloadSceneAsync("TestBootStub"));
    EXPECT_EQ(log.Count(LogType::Log, {"Unloading TestBootStub"}), 1);
    EXPECT_TRUE(Running(unload)) << "the unload itself takes a frame";
    EXPECT_EQ(FramesToEnd(unload), 1);
    EXPECT_FALSE(AssetBundleHelper::IsSceneLoaded("TestBootStub"));
    EXPECT_EQ(releases, 0) << "the release is asked for, not waited on";
    app.Tick();
    EXPECT_EQ(releases, 1);

    // A scene that is not loaded: the same first line, a warning, and nothing released.
    const RoutineHandle again = Start(AssetBundleHelper::UnloadSceneAsync("TestBootStub"));
    EXPECT_FALSE(Running(again));
    // The count covers the whole test: one line from the first unload and one from this call.
    EXPECT_EQ(log.Count(LogType::Log, {"Unloading TestBootStub"}), 2);
    EXPECT_EQ(log.Count(LogType::Warning, {"Scene not loaded TestBootStub"}), 1);
    // One tick more than the first release needed after its routine ended, so a late second
    // release would show in the count.
    app.Tick();
    app.Tick();
    EXPECT_EQ(releases, 1);
}

TEST_F(AssetBundleHelperTest, TheIfNotLoadedFormsNeverLoadASecondCopy)
{
    EXPECT_FALSE(AssetBundleHelper::IsSceneLoaded("TestBootStub"));
    EXPECT_TRUE(AssetBundleHelper::LoadSceneIfNotLoaded("TestBootStub"));
    // Finding the scene already there counts as success, hence true although nothing is loaded.
    EXPECT_TRUE(AssetBundleHelper::LoadSceneIfNotLoaded("TestBootStub"));
    EXPECT_EQ(Loaded("TestBootStub"), 1);

    // Already loaded: ends at once. Not loaded: a background load over frames (read, build,
    // activate), additive, so what was loaded stays.
    EXPECT_FALSE(Running(Start(AssetBundleHelper::LoadSceneAsyncIfNotLoaded("TestBootStub"))));
    const RoutineHandle load = Start(AssetBundleHelper::LoadSceneAsyncIfNotLoaded("MainMenuTablet"));
    EXPECT_TRUE(Running(load));
    EXPECT_EQ(FramesToEnd(load), 3);
    EXPECT_EQ(Loaded("MainMenuTablet"), 1);
    EXPECT_EQ(Loaded("TestBootStub"), 1);
    EXPECT_FALSE(Running(Start(AssetBundleHelper::LoadSceneAsyncIfNotLoaded("MainMenuTablet"))));
    EXPECT_EQ(Loaded("MainMenuTablet"), 1);

    // The plain forms load another copy.
    EXPECT_TRUE(AssetBundleHelper::LoadScene("TestBootStub"));
    EXPECT_EQ(Loaded("TestBootStub"), 2);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(AssetBundleHelperTest, MissingScenesFailWithoutLoadingAnything)
{
    EXPECT_FALSE(AssetBundleHelper::LoadScene("NoSuchScene"));
    EXPECT_FALSE(AssetBundleHelper::LoadSceneIfNotLoaded("NoSuchScene"));
    const RoutineHandle load = Start(AssetBundleHelper::LoadSceneAsync("NoSuchScene"));
    // Only rules out the -1 of a routine that never ends; the number of frames is left open.
    EXPECT_GE(FramesToEnd(load), 0) << "a failed load ends the wait";
    EXPECT_FALSE(AssetBundleHelper::IsSceneLoaded("NoSuchScene"));
    EXPECT_GE(log.Count(LogType::Error, {"NoSuchScene"}), 1);
}

TEST_F(AssetBundleHelperTest, SetActiveSceneAnswersWhetherItCould)
{
    ASSERT_TRUE(AssetBundleHelper::LoadScene("TestBootStub"));
    // Both loads must succeed, or the comparisons below could match null with null.
    ASSERT_TRUE(AssetBundleHelper::LoadScene("MainMenuTablet"));
    EXPECT_TRUE(AssetBundleHelper::SetActiveScene("MainMenuTablet"));
    EXPECT_EQ(app.Scenes().GetActiveScene(), app.Scenes().GetSceneByName("MainMenuTablet"));
    EXPECT_FALSE(AssetBundleHelper::SetActiveScene("NoSuchScene"));
    EXPECT_EQ(app.Scenes().GetActiveScene(), app.Scenes().GetSceneByName("MainMenuTablet")) << "left as it was";
}

TEST_F(AssetBundleHelperTest, BundlePathsSitUnderTheContentFolder)
{
    // The generic form uses forward slashes on every platform, matching the literals appended
    // below.
    const std::string root = app.Scenes().ContentRoot().generic_string();
    EXPECT_EQ(AssetBundleHelper::GetBundlePath(AssetBundleHelper::SCRIPTABLES_DB_BUNDLE_NAME),
              root + "/AssetBundles/assets/data");
    // Only the scene's name is lowercased, its underscores kept; the root stays as it is.
    EXPECT_EQ(AssetBundleHelper::GetSceneBundlePath("MainMenuTablet"), root + "/AssetBundles/scenes/mainmenutablet");
    EXPECT_EQ(AssetBundleHelper::GetSceneBundlePath("Ending_Illustration_Starhold"),
              root + "/AssetBundles/scenes/ending_illustration_starhold");
}

} // namespace
} // namespace Cindral::Boot
