// The shipped viewer scene, opened as the developer start opens it: its two models and stand-ins
// played from the scene's own settings.

#include "tools/AnimViewerFixture.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/LoadSceneMode.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace AnimViewerTests {
namespace {

class AnimViewerSceneTest : public AnimViewerFixture {};

// What is tested: the shipped animation viewer scene.
// Actions: the scene is opened and played: the warden's list to its end, then the ravager's
//   until Space is pressed on it, the last model.
// Expected: the warden's captions and own events show, its shot flies to the range stand-in and
//   (photographed on its way); the ravager follows without Space, with its
//   unload first and no push-back; Space on it changes nothing but the count; nothing is
//   logged as an error or a warning, and closing the scene gives the random picks back.
TEST_F(AnimViewerSceneTest, TheShippedViewerPlaysBothModelsWithoutAFault)
{
    std::string error;
    Engine::Scene* loaded = app.Scenes().LoadScene("Tool_AnimViewer", Engine::LoadSceneMode::Single, &error);
    ASSERT_NE(loaded, nullptr) << error;
    Frames(1);
    AnimViewer* viewer = AnimViewer::instance;
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(viewer->entities.size(), 2u);
    AnimViewerEntity* warden = viewer->entities[0].Get();
    AnimViewerEntity* ravager = viewer->entities[1].Get();
    EXPECT_FALSE(Shown(ravager));

    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const std::filesystem::path into =
        wanted && *wanted ? std::filesystem::path(wanted) : std::filesystem::temp_directory_path() / "cindral-shots";
    std::filesystem::create_directories(into);
    std::vector<std::string> captions;
    bool shot = false;
    int flying = 0;
    const int wardenFrames = FramesUntil(
        [&] {
            const std::string caption = Text(viewer->animationNameUI);
            if (captions.empty() || captions.back() != caption) captions.push_back(caption);
            const bool shooting = caption == "Shoot" && Shown(viewer->placeHolderRange.Get());
            shot = shot || shooting;
            // The photo: the shot on its way to the range stand-in.
            if (shooting && ++flying == 9) app.Render().CaptureScreenshotTo(into / "anim-viewer-headless.png");
            return Shown(ravager);
        },
        120 * kFramesPerSecond);
    ASSERT_GT(wardenFrames, 0);
    EXPECT_EQ(Text(viewer->entityNameUI), "Vexil Warden");
    for (const char* wanted : {"Shoot", "Strike", "Jetpack", "Blink Shift", "Idle 1", "Idle 3", "Walk", "Pushback Death",
                               "Reanimate"}) {
        EXPECT_NE(std::find(captions.begin(), captions.end(), wanted), captions.end()) << wanted;
    }
    EXPECT_TRUE(shot);
    EXPECT_FALSE(Shown(warden));

    Seconds(2.8f);
    EXPECT_EQ(Text(viewer->entityNameUI), "Vexil Ravager");
    EXPECT_EQ(Text(viewer->animationNameUI), "Loaded");

    TapKey(Engine::KeyCode::Space);
    Frames(2);
    EXPECT_EQ(viewer->progression, 3);
    EXPECT_TRUE(Shown(ravager));
    EXPECT_GT(FramesUntil([&] { return ravager->progression >= static_cast<int>(ravager->events.size()); },
                          60 * kFramesPerSecond),
              0);
    EXPECT_EQ(ravager->events.size(), 13u) << "four of its own, nine of the base list";

    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0) << log.Text();

    app.Scenes().UnloadSceneAsync("Tool_AnimViewer");
    Frames(2);
    EXPECT_TRUE(StateMachineRandom::isRandom);
    EXPECT_EQ(AnimViewer::instance, nullptr);
}

} // namespace
} // namespace AnimViewerTests
