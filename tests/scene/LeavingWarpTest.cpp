// The exit-from-transit introduction and the cutscene messages on the test scene
// "TestLeavingWarp": the opening text, the months-later caption, the speaker's caption, a story
// manager, the planet view, 17 warning logs, the three arrival typewriters, a cutscene message
// and a story message over the second introduction dialogue. Frames are the headless 1/30 s;
// keys go through the platform's scripted input.

#include "framework/sound/SoundTestSupport.h"
#include "support/GameContent.h"

#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/LoadSceneMode.h"
#include "platform/ui/Label.h"
#include "platform/window/Cursor.h"
#include "scene/CutsceneMessage.h"
#include "scene/LeavingWarp.h"
#include "scene/MessageStory.h"
#include "scene/intro/IntroductionText.h"
#include "ui/StoryDialog.h"
#include "ui/StoryManager.h"
#include "ui/input/ControllerManager.h"

#include <set>
#include <string>

namespace SceneClipTests {
namespace {

using namespace Brasswick::Engine;
using Cindral::Scene::LeavingWarp;

class LeavingWarpTest : public SoundTests::SoundFixture {
protected:
    // The story message's dialogue is a content asset.
    GameContent content;

    LeavingWarpTest()
    {
        Cindral::Dungeon::UI::ControllerManager::SetOverrideControllerType(
            Cindral::Dungeon::UI::ControllerManager::CONTROLLER_TYPE::MOUSE);
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        std::string error;
        warpScene = app.Scenes().LoadScene("TestLeavingWarp", LoadSceneMode::Additive, &error);
        EXPECT_NE(warpScene, nullptr) << error;
        Frames(1);
        warp = Root("LeavingWarp")->GetComponent<LeavingWarp>();
    }
    ~LeavingWarpTest() override { Cindral::Dungeon::UI::ControllerManager::ResetForTests(); }

    GameObject* Root(const std::string& name) const
    {
        for (GameObject* root : warpScene->GetRootGameObjects()) {
            if (root->Name() == name) return root;
        }
        return nullptr;
    }
    GameObject* UiPart(const std::string& path) const { return Root("Canvas")->FindChild(path); }
    void Escape()
    {
        app.Input().Script().TapKey(Time::FrameCount() + 1, KeyCode::Escape);
        Frames(3);
    }
    // Until the opening text has read in and the months-later caption has come.
    void PastTheOpening()
    {
        for (int i = 0; i < 30 * 20 && !warp->OnEscape; ++i) Frames(1);
        ASSERT_TRUE(warp->OnEscape);
    }
    std::string Line(int i) const { return UiPart("Line" + std::to_string(i))->GetComponent<Label>()->Text(); }

    Scene* warpScene = nullptr;
    LeavingWarp* warp = nullptr;
};

// What is tested: Escape before and during the months-later caption, and the cursor.
// Actions: Escape while the opening text reads; Escape during the caption; Escape again.
// Expected: the first does nothing; the second fades to black (0.5 s delay, 1 s) and asks for
// the hub once; the cursor stays hidden until the scene goes, then shows for the mouse.
TEST_F(LeavingWarpTest, EscapeLeavesForTheHubOnlyFromTheMonthsLaterCaptionAndOnlyOnce)
{
    ASSERT_NE(warp, nullptr);
    EXPECT_TRUE(warp->cursorHidden);
    EXPECT_FALSE(Cursor::Visible());
    Frames(5);
    Escape();
    EXPECT_FALSE(warp->OnEscape);
    EXPECT_EQ(warp->hubSwitches, 0);

    PastTheOpening();
    Escape();
    Image* black = UiPart("Black")->GetComponent<Image>();
    EXPECT_TRUE(black->GetGameObject()->ActiveSelf());
    const float before = black->Alpha();
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(black->Alpha(), before) << "the fade waits 0.5 s";
    Seconds(0.6f);
    EXPECT_EQ(warp->hubSwitches, 0);
    Seconds(0.6f);
    EXPECT_EQ(warp->hubSwitches, 1);
    Escape();
    Seconds(2.0f);
    EXPECT_EQ(warp->hubSwitches, 1);
    EXPECT_FALSE(Cursor::Visible());

    app.Scenes().UnloadSceneAsync("TestLeavingWarp");
    Frames(3);
    EXPECT_TRUE(Cursor::Visible()) << "shown again for the mouse as the scene goes";
}

// What is tested: the planet view on the dialogue's message ends, then the warp to the arrival.
// Actions: message ends 1, 0 and 5 raised as the dialogue would; the warp entered; Escape during
// the last fade to black.
// Expected: the planet opens only at the end of message 0, its transition takes whole stages at
// message 5; the arrival lines read "LOCATION: CALVARROW.", "PLANET: VEYLOTH.",
// "COORDINATES: 3.141592X1.618034."; the hub is asked for once, Escape in the last fade
// notwithstanding.
TEST_F(LeavingWarpTest, ThePlanetFollowsTheDialogueAndTheWarpEndsInTheArrivalLines)
{
    ASSERT_NE(warp, nullptr);
    PastTheOpening();
    Seconds(10.0f);
    ASSERT_NE(warp->storyManager, nullptr);
    warp->storyManager->OnMessageEnd.Invoke(1);
    Seconds(0.5f);
    EXPECT_FALSE(warp->rotator->ActiveSelf());
    warp->storyManager->OnMessageEnd.Invoke(0);
    EXPECT_TRUE(warp->rotator->ActiveSelf());
    Seconds(3.0f);
    EXPECT_TRUE(warp->fxs->ActiveSelf());
    EXPECT_TRUE(warp->portalCards->ActiveSelf());

    const auto material = warp->planetUI->GetMaterial();
    warp->storyManager->OnMessageEnd.Invoke(5);
    std::set<float> stages;
    for (int frame = 0; frame < 30 * 8; ++frame) {
        Frames(1);
        stages.insert(material->GetFloat("_Transition"));
    }
    EXPECT_EQ(stages, (std::set<float>{0, 1, 2, 3, 4, 5, 6}));

    warp->EnterWarp();
    for (int i = 0; i < 30 * 60 && !UiPart("Line3")->ActiveSelf(); ++i) Frames(1);
    ASSERT_TRUE(UiPart("Line3")->ActiveSelf());
    Seconds(2.0f);
    EXPECT_EQ(Line(1), "LOCATION: CALVARROW.");
    EXPECT_EQ(Line(2), "PLANET: VEYLOTH.");
    EXPECT_EQ(Line(3), "COORDINATES: 3.141592X1.618034.");
    Seconds(19.0f);
    Escape();
    EXPECT_FALSE(warp->OnEscape) << "the last fade has the leaving";
    Seconds(8.0f);
    EXPECT_EQ(warp->hubSwitches, 1);
}

// What is tested: the one-line cutscene messages.
// Actions: the story message enabled.
// Expected: the message takes the dialogue's first line, types it one frame after it is enabled,
// and hides itself once typed out.
TEST_F(LeavingWarpTest, AStoryMessageTypesItsDialoguesFirstLineAndHidesWhenTyped)
{
    auto* story = Root("MessageStory")->GetComponent<Cindral::Scene::MessageStory>();
    ASSERT_NE(story, nullptr);
    ASSERT_NE(story->storyDialog, nullptr);
    Root("MessageStory")->SetActive(true);
    GameObject* message = UiPart("Message");
    EXPECT_TRUE(message->ActiveSelf());
    auto* cutscene = message->GetComponent<Cindral::Scene::CutsceneMessage>();
    EXPECT_EQ(cutscene->message, story->storyDialog->messages.front().text);
    auto* text = message->FindChild("Text")->GetComponent<Label>();
    EXPECT_TRUE(text->Text().empty());
    Frames(3);
    EXPECT_FALSE(text->Text().empty()) << "typing";
    for (int i = 0; i < 30 * 20 && message->ActiveSelf(); ++i) Frames(1);
    EXPECT_FALSE(message->ActiveSelf()) << "hidden once typed";
}

} // namespace
} // namespace SceneClipTests
