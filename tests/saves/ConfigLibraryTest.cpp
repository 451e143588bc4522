#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "framework/Log/LogConfig.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/GameContextTemporary.h"
#include "saves/ConfigLibrary.h"
#include "framework/Log/Log.h"
#include "framework/Log/LogConfigDefault.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tweens/TweenEngine.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/UIObjectPool.h"
#include "support/ContextSingletons.h"

#include <gtest/gtest.h>

#include <vector>

namespace Brasswick::Libraries {
namespace {

using Engine::GameObject;
using Engine::LogType;
using Engine::UIObjectPool;
using GameSystems::Contexts::GameContextNone;
using GameSystems::Contexts::GameContextSystem;
using GameSystems::Contexts::GameContextTemporary;

// The configuration registry switches process-wide state (log output, log facade, current
// context system); every test puts it back so later tests still hear the log.
class ConfigLibraryTest : public ::testing::Test {
protected:
    ConfigLibraryTest()
    {
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
    }
    ~ConfigLibraryTest() override
    {
        app.Shutdown();
        Log::Log::Initialize(std::make_shared<Log::LogConfigDefault>());
        Engine::Log::SetEnabled(true);
        ForgetContextSingletons();
    }

    GameObject* Root(const char* name) const
    {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() == name) return root;
        }
        return nullptr;
    }

    LogCapture log;
    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = nullptr;
};

TEST_F(ConfigLibraryTest, WakingStartsTweensLogAndContexts)
{
    // Start from the opposite of every setting the registry makes.
    app.Tweens().Init(false);
    app.Tweens().SetCapacity(5, 7);
    // Earlier tests of this executable may have left the game's configuration on the facade.
    Log::Log::Initialize(std::make_shared<Log::LogConfigDefault>());
    ASSERT_TRUE(Engine::Log::IsEnabled());
    ASSERT_TRUE(Log::Log::Config().ActiveLog());
    ASSERT_EQ(GameContextSystem::Instance(), nullptr);
    EXPECT_EQ(ConfigLibrary::Instance(), nullptr) << "read before its scene has loaded";

    scene = app.Scenes().LoadScene("TestConfigLibrary");
    ASSERT_NE(scene, nullptr);
    app.Tick();
    ASSERT_NE(ConfigLibrary::Instance(), nullptr);

    EXPECT_TRUE(app.Tweens().SafeMode());
    EXPECT_EQ(app.Tweens().TweenCapacity(), 200u);
    EXPECT_EQ(app.Tweens().SequenceCapacity(), 200u);
    EXPECT_FALSE(Engine::Log::IsEnabled()) << "the shipped game's log output is off";
    EXPECT_NE(dynamic_cast<Config::Log::LogConfig*>(&Log::Log::Config()), nullptr);
    EXPECT_FALSE(Log::Log::Config().ActiveLog()) << "the logger reports itself disabled";

    // The setupper woke first, so the shipped context system is current and loaded.
    const auto system = content.Named<GameContextSystem>("GameContextSystem");
    EXPECT_EQ(GameContextSystem::Instance(), system.get());
    EXPECT_TRUE(system->initialized);
    EXPECT_NE(GameContextNone::Instance(), nullptr);
    EXPECT_TRUE(GameContextSystem::HasContext(GameContextNone::Instance()));
}

TEST_F(ConfigLibraryTest, CleanTakesEveryPooledObjectBack)
{
    scene = app.Scenes().LoadScene("TestConfigLibrary");
    app.Tick();
    ConfigLibrary* config = ConfigLibrary::Instance();
    ASSERT_NE(config, nullptr);
    GameObject* canvas = Root("Canvas");
    ASSERT_NE(canvas, nullptr);

    UIObjectPool* pools[] = {config->poolPrBtnSkill.get(), config->poolPrBuffInfo.get(),
                             config->poolPrUiWeaponVessant.get()};
    std::vector<GameObject*> spawned;
    for (UIObjectPool* pool : pools) {
        ASSERT_NE(pool, nullptr);
        for (int i = 0; i < 2; ++i) spawned.push_back(pool->Spawn(canvas));
    }
    for (GameObject* object : spawned) ASSERT_NE(object, nullptr);
    EXPECT_NE(spawned[0]->Name(), spawned[2]->Name()) << "each pool spawns its own template";

    config->Clean();
    for (UIObjectPool* pool : pools) {
        EXPECT_EQ(pool->ActiveCount(), 0u);
        EXPECT_EQ(pool->FreeCount(), 2u);
    }
    for (GameObject* object : spawned) EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(pools[1]->Spawn(canvas), spawned[3]) << "a cleaned object is reused";
}

// The safe-mode switch the registry turns on: a tween whose target died is dropped, quietly
// only in safe mode.
TEST_F(ConfigLibraryTest, SafeModeDropsTweensOfDeadTargetsQuietly)
{
    const struct {
        bool safeMode;
        int warnings;
    } cases[] = {{true, 0}, {false, 1}};
    scene = app.Scenes().CreateScene("Tweens");
    for (const auto& c : cases) {
        app.Tweens().Init(c.safeMode);
        GameObject* doomed = scene->CreateGameObject("Doomed");
        auto move = Engine::Tweens::Move(doomed->GetTransform(), {5, 0, 0}, 1.0f);
        app.Tick();
        log.entries.clear();
        GameObject::Destroy(doomed);
        app.Tick();
        app.Tick();
        EXPECT_FALSE(move->IsActive());
        EXPECT_EQ(app.Tweens().ActiveCount(), 0u);
        EXPECT_EQ(log.Count(LogType::Warning, {"target was destroyed"}), c.warnings) << "safe mode " << c.safeMode;
        // A tween that ends normally is never reported.
        auto done = Engine::Tweens::Move(scene->CreateGameObject("Kept")->GetTransform(), {1, 0, 0}, 0.01f);
        app.Tick();
        app.Tick();
        EXPECT_FALSE(done->IsActive());
        EXPECT_EQ(log.Count(LogType::Warning), c.warnings);
    }
}

// Missing pool fields and a scene without a context setupper: nothing breaks, pools are
// null and Clean has nothing to do. The log goes off before the context system loads, so
// the missing system is not heard of.
TEST_F(ConfigLibraryTest, WithoutFieldsOrSetupperPoolsAreNull)
{
    scene = app.Scenes().LoadScene("TestConfigLibraryWithoutFields");
    ASSERT_NE(scene, nullptr);
    app.Tick();
    ConfigLibrary* config = ConfigLibrary::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->poolPrBtnSkill, nullptr);
    EXPECT_EQ(config->poolPrBuffInfo, nullptr);
    EXPECT_EQ(config->poolPrUiWeaponVessant, nullptr);
    config->Clean();
    EXPECT_EQ(GameContextSystem::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_TRUE(app.Tweens().SafeMode());
}

} // namespace
} // namespace Brasswick::Libraries
