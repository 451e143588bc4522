#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIObjectPath.h"
#include "ui/UIEndingDialog.h"
#include "ui/UIEndingDialogTimeline.h"
#include "ui/UIEndingMusicTimeline.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Cindral::Dungeon::UI {
namespace {

using Brasswick::Engine::AudioCall;

// The defeat ending's scene as the game opens it: an illustration, the text panel, its two cues
// and its music on the scene's timeline; frames of 1/30 s.
class EndingDialogTest : public ::testing::Test {
protected:
    static constexpr const char* kScene = "Ending_Illustration_Velkhor_Defeated";

    EndingDialogTest()
    {
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        std::string error;
        scene = app.Scenes().LoadScene(kScene, Brasswick::Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(scene, nullptr) << error;
        audio = dynamic_cast<Brasswick::Engine::RecordingAudioBackend*>(&app.Audio().Backend());
        panel = Find(std::string(kScene) + "/Canvas/Panel");
    }
    ~EndingDialogTest() override { app.Shutdown(); }

    Brasswick::Engine::GameObject* Find(const std::string& path) const
    {
        for (auto* root : scene->GetRootGameObjects()) {
            if (auto* found = Brasswick::Engine::UIObjectPath::Find(*root, path)) return found;
        }
        ADD_FAILURE() << path;
        return nullptr;
    }
    void Seconds(float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 30.0f + 0.5f); ++i) app.Tick();
    }
    float Alpha() const { return panel->GetComponent<Brasswick::Engine::CanvasGroup>()->Alpha(); }
    int Calls(AudioCall::Kind kind, const std::string& path) const
    {
        int count = 0;
        for (const AudioCall& call : audio->Calls()) count += call.kind == kind && call.path == path;
        return count;
    }

    LogCapture log;
    GameContent content;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    Brasswick::Engine::Scene* scene = nullptr;
    Brasswick::Engine::RecordingAudioBackend* audio = nullptr;
    Brasswick::Engine::GameObject* panel = nullptr;
};

// What is tested: the shipped ending's panel, its cues and its music.
// Actions: open the scene and let its timeline run past both cues; photograph the panel.
// Expected end state: the music starts with the scene; the START cue shows the panel, its alpha
// 0 to 1 over 2 s with the text whole; the END cue fades it to 0 over 2 s, then hides it.
TEST_F(EndingDialogTest, TheEndingsCuesShowAndHideItsPanelOverItsMusic)
{
    ASSERT_NE(panel, nullptr);
    const std::string music = "event:/Music/Endings/M_Ending_Theme";
    app.Tick();
    EXPECT_FALSE(panel->ActiveSelf()) << "hidden until its cue";
    EXPECT_EQ(Calls(AudioCall::Kind::Start, music), 1);
    Seconds(1.1f);
    ASSERT_TRUE(panel->ActiveSelf());
    EXPECT_LT(Alpha(), 0.2f);
    Seconds(1.0f);
    EXPECT_GT(Alpha(), 0.3f);
    EXPECT_LT(Alpha(), 0.7f);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    const auto* text = Find(std::string(kScene) + "/Canvas/Panel/Text")->GetComponent<Brasswick::Engine::Label>();
    EXPECT_FALSE(text->Text().empty());
    EXPECT_FLOAT_EQ(text->Alpha(), 1.0f) << "the text is shown whole";
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const std::filesystem::path into =
        wanted && *wanted ? std::filesystem::path(wanted) : std::filesystem::temp_directory_path() / "cindral-shots";
    std::filesystem::create_directories(into);
    app.Render().CaptureScreenshotTo(into / "ending-headless.png");
    app.Tick();

    Seconds(14.2f - 3.3f);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_LT(Alpha(), 1.0f);
    Seconds(2.2f);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(Calls(AudioCall::Kind::Start, music), 1);

    // The music fades out when the ending's scene goes.
    app.Scenes().UnloadSceneAsync(kScene);
    for (int i = 0; i < 10; ++i) app.Tick();
    EXPECT_EQ(Calls(AudioCall::Kind::StopFadeOut, music), 1);
}

// What is tested: the cues one by one, outside a timeline.
TEST_F(EndingDialogTest, AnEndBeforeAnyBeginHidesTheDormantPanelAndAnUnplayedMusicStopsNothing)
{
    ASSERT_NE(panel, nullptr);
    auto* dialog = panel->GetComponent<UIEndingDialog>();
    // The scene's own timeline is held: the cues here are played by hand.
    Find(kScene)->GetComponent<Brasswick::Engine::PlayableDirector>()->Stop();
    {
        SCOPED_TRACE("an END on a panel never begun");
        Brasswick::Engine::GameObject* cue = scene->CreateGameObject("LateEnd");
        cue->SetActive(false);
        auto* end = cue->AddComponent<UIEndingDialogTimeline>();
        end->dialog = dialog;
        end->behaviour = UIEndingDialogTimeline::BEHAVIOUR::END;
        cue->SetActive(true);
        EXPECT_FALSE(panel->ActiveSelf());
        Seconds(2.1f);
        EXPECT_FALSE(panel->ActiveSelf());
        EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    }
    {
        SCOPED_TRACE("a music cue enabled twice, and one never enabled");
        Brasswick::Engine::GameObject* twice = scene->CreateGameObject("Twice");
        twice->SetActive(false);
        twice->AddComponent<UIEndingMusicTimeline>()->musicEvent = "event:/VO/Teloran/VO_Teloran_Long";
        twice->SetActive(true);
        twice->SetActive(false);
        twice->SetActive(true);
        EXPECT_EQ(Calls(AudioCall::Kind::Start, "event:/VO/Teloran/VO_Teloran_Long"), 2);
        EXPECT_EQ(Calls(AudioCall::Kind::Create, "event:/VO/Teloran/VO_Teloran_Long"), 1) << "one instance";
        Brasswick::Engine::GameObject* never = scene->CreateGameObject("Never");
        never->SetActive(false);
        never->AddComponent<UIEndingMusicTimeline>()->musicEvent = "event:/VO/Draveth/VO_Draveth_Long";
        Brasswick::Engine::GameObject::Destroy(never);
        Brasswick::Engine::GameObject::Destroy(twice);
        app.Tick();
        EXPECT_EQ(Calls(AudioCall::Kind::StopFadeOut, "event:/VO/Teloran/VO_Teloran_Long"), 1);
        EXPECT_EQ(Calls(AudioCall::Kind::Create, "event:/VO/Draveth/VO_Draveth_Long"), 0);
    }
}

} // namespace
} // namespace Cindral::Dungeon::UI
