/*
 * Drives the scene-opening buttons with a scripted pointer and checks the loaded scenes and the
 * log. The constructor loads the test scene on top of those already there and keeps its event
 * system's scripted input. Each test then calls Click, which stops short of the release's frame,
 * and runs that frame itself to see the effect.
 */
#include "GameStateSwitchFixture.h"

#include "boot/OpenScene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScriptedUIInput.h"
#include "platform/window/Screen.h"

namespace BootTests {
namespace {

// "TestOpenScene" on a 1280x720 screen: "Open" (100x100 pixels at 100, 100) opens
// "DungeonUITablet"; "Unnamed" (at 300, 100) names no scene.
class OpenSceneTest : public GameStateSwitchFixture {
protected:
    OpenSceneTest()
    {
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        Engine::Scene* scene = Scenes().LoadScene("TestOpenScene", Engine::LoadSceneMode::Additive);
        EXPECT_NE(scene, nullptr);
        auto systems = Engine::GameObject::FindObjectsOfType<Engine::EventSystem>();
        EXPECT_EQ(systems.size(), 1u);
        input = &systems.front()->Scripted();
        Frames(1);
        // Drops what loading logged, so the counts in a test cover its own click only.
        log.entries.clear();
    }
    ~OpenSceneTest() override { Engine::Screen::Reset(); }

    // The release is left pending: the caller's next Frames(1) plays it, which lets a test look
    // between press and release.
    void Click(glm::vec2 at)
    {
        input->MovePointer(at);
        input->Press(0);
        Frames(1);
        input->Release(0);
    }

    Engine::ScriptedUIInput* input = nullptr;
};

// A click opens the scene additively in the frame it lands, outside the state switch.
TEST_F(OpenSceneTest, AClickOpensItsSceneAtOnce)
{
    Click({150.0f, 150.0f});
    EXPECT_FALSE(Scenes().IsLoaded("DungeonUITablet")) << "not on the press";
    // Taken after the press, so the one extra name below comes from the release.
    const Names before = LoadedNames();
    Frames(1);
    EXPECT_TRUE(Scenes().IsLoaded("DungeonUITablet"));
    EXPECT_TRUE(Scenes().IsLoaded("TestOpenScene"));
    EXPECT_EQ(LoadedNames().size(), before.size() + 1);
    EXPECT_FALSE(GameStateSwitch::IsRunning());
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::mainMenu);
    EXPECT_FALSE(UILoading::Instance()->IsShown());
}

TEST_F(OpenSceneTest, WithoutASceneNameAClickOpensNothing)
{
    const Names before = LoadedNames();
    // x 350 falls inside "Unnamed", which spans 300 to 400.
    Click({350.0f, 150.0f});
    Frames(1);
    EXPECT_EQ(LoadedNames(), before);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"[OpenScene]", "'Unnamed'"}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

} // namespace
} // namespace BootTests
