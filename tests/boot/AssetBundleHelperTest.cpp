#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "boot/AssetBundleHelper.h"
#include "platform/core/Application.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace BootTests {
namespace {

namespace Engine = Brasswick::Engine;
using Cindral::Boot::AssetBundleHelper;

class AssetBundleHelperTest : public ::testing::Test {
protected:
    AssetBundleHelperTest()
    {
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        app.Scenes().AddReleaseHook([this] { notes.push_back("release"); });
        Engine::Log::AddListener([this](const std::string& message, const std::string&, Engine::LogType type) {
            notes.push_back((type == Engine::LogType::Warning ? "warning " : "log ") + message);
        });
    }

    // Runs the routine to its end, a frame at a time; the frames it took, or -1 past `limit`.
    int Run(Engine::Routine routine, int limit = 30)
    {
        const Engine::RoutineHandle handle = app.Routines().Start(this, std::move(routine));
        for (int frame = 0; frame <= limit; ++frame) {
            if (!app.Routines().IsRunning(handle)) return frame;
            app.Tick();
        }
        return -1;
    }
    int Copies(const std::string& name) const
    {
        const std::vector<Engine::Scene*> loaded = const_cast<Engine::Application&>(app).Scenes().LoadedScenes();
        return static_cast<int>(
            std::count_if(loaded.begin(), loaded.end(), [&](Engine::Scene* s) { return s->Name() == name; }));
    }

    LogCapture log;
    // Before the application: whatever it logs while it goes still has somewhere to go.
    std::vector<std::string> notes;
    Engine::Application app{SceneTests::ContentDir()};
};

// An unload says so first; a loaded scene goes and the unused assets are released after it, a
// scene that is not loaded is a warning naming it and releases nothing.
TEST_F(AssetBundleHelperTest, UnloadingLogsWarnsWhenNotLoadedAndReleasesAfter)
{
    ASSERT_TRUE(AssetBundleHelper::LoadScene("BattleConfig"));
    app.Tick();
    notes.clear();

    EXPECT_GT(Run(AssetBundleHelper::UnloadSceneAsync("BattleConfig")), 0) << "waits for the unload";
    EXPECT_FALSE(app.Scenes().IsLoaded("BattleConfig"));
    app.Tick();  // the release runs in the next frame's pending step
    EXPECT_EQ(notes, (std::vector<std::string>{"log Unloading BattleConfig", "release"}));

    notes.clear();
    EXPECT_EQ(Run(AssetBundleHelper::UnloadSceneAsync("BattleConfig")), 0);
    app.Tick();
    EXPECT_EQ(notes,
              (std::vector<std::string>{"log Unloading BattleConfig", "warning Scene not loaded BattleConfig"}));
}

// The "if not loaded" forms never load a second copy; the plain ones do (loads are additive).
TEST_F(AssetBundleHelperTest, IfNotLoadedFormsKeepOneCopy)
{
    const struct {
        const char* what;
        bool async;
        bool ifNotLoaded;
        int copies;
    } cases[] = {
        {"LoadSceneIfNotLoaded", false, true, 1},
        {"LoadSceneAsyncIfNotLoaded", true, true, 1},
        {"LoadScene", false, false, 2},
        {"LoadSceneAsync", true, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 2; ++i) {
            if (!c.async) {
                EXPECT_TRUE(c.ifNotLoaded ? AssetBundleHelper::LoadSceneIfNotLoaded("Exploration")
                                          : AssetBundleHelper::LoadScene("Exploration"));
            } else {
                EXPECT_GE(Run(c.ifNotLoaded ? AssetBundleHelper::LoadSceneAsyncIfNotLoaded("Exploration")
                                            : AssetBundleHelper::LoadSceneAsync("Exploration")),
                          0);
            }
            EXPECT_TRUE(AssetBundleHelper::IsSceneLoaded("Exploration"));
        }
        EXPECT_EQ(Copies("Exploration"), c.copies);
        while (app.Scenes().IsLoaded("Exploration")) {
            app.Scenes().UnloadSceneAsync("Exploration");
            app.Tick();
        }
    }

    // A scene that does not exist: false, or a load that ends without it.
    EXPECT_FALSE(AssetBundleHelper::LoadSceneIfNotLoaded("NoSuchScene"));
    EXPECT_GE(Run(AssetBundleHelper::LoadSceneAsyncIfNotLoaded("NoSuchScene")), 0);
    EXPECT_FALSE(AssetBundleHelper::IsSceneLoaded("NoSuchScene"));
    EXPECT_GE(log.Count(Engine::LogType::Error, {"NoSuchScene"}), 1);
}

TEST_F(AssetBundleHelperTest, SetActiveSceneAnswersWhetherTheSceneIsLoaded)
{
    ASSERT_TRUE(AssetBundleHelper::LoadScene("Exploration"));
    EXPECT_TRUE(AssetBundleHelper::SetActiveScene("Exploration"));
    ASSERT_NE(app.Scenes().GetActiveScene(), nullptr);
    EXPECT_EQ(app.Scenes().GetActiveScene()->Name(), "Exploration");
    EXPECT_FALSE(AssetBundleHelper::SetActiveScene("BattleConfig"));
    EXPECT_FALSE(AssetBundleHelper::SetActiveScene(""));
    EXPECT_EQ(app.Scenes().GetActiveScene()->Name(), "Exploration");
}

TEST_F(AssetBundleHelperTest, BundlePathsSitUnderTheContentFolder)
{
    const std::string root = SceneTests::ContentDir().generic_string();
    EXPECT_EQ(AssetBundleHelper::GetBundlePath(AssetBundleHelper::SHADERS_BUNDLE_NAME),
              root + "/AssetBundles/assets/shaders");
    EXPECT_EQ(AssetBundleHelper::GetSceneBundlePath("MainMenuTablet"), root + "/AssetBundles/scenes/mainmenutablet");
}

} // namespace
} // namespace BootTests
