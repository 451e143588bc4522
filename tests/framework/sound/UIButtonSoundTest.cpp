/*
 * Drives a UI button with a scripted pointer and checks which one-shot sounds reach the recording
 * audio backend. Pointer moves and presses go into the scripted input, the following ticks let the
 * event system pass them to the button's components, and Played() collects the paths recorded
 * meanwhile. The tests cover an enabled and a disabled button, empty paths, the global switch that
 * silences sounds, and a sound component without a button. Data folder, screen size and that
 * switch are process-wide, so the destructor restores them.
 */
#include "SoundTestSupport.h"

#include "framework/sound/UIButtonSound.h"
#include "platform/core/Paths.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScriptedUIInput.h"
#include "platform/window/Screen.h"
#include "framework/sound/FmodExtensions.h"
#include "support/TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace SoundTests {
namespace {

using Brasswick::Sound::UIButtonSound;
using Cindral::Scene::FmodExtensions;

// A 1280x720 overlay canvas with one button of 100x100 pixels at (100, 100), its sounds read
// from fields as a scene gives them, and the pointer driven by script.
class UIButtonSoundTest : public SoundFixture {
protected:
    UIButtonSoundTest()
    {
        Engine::Paths::SetDataDirOverride(data.Path());
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        Engine::GameObject* root = scene->CreateGameObject("Canvas");
        root->AddComponent<Engine::RectTransform>()->SetSizeDelta({100.0f, 100.0f});
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::GraphicRaycaster>();
        Engine::GameObject* object = root->CreateChild("Play");
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({100.0f, 100.0f});
        // With anchors and pivot at (0, 0), the anchored position is the button's own corner. It
        // therefore covers 100 to 200 on both axes: (150, 150) is its centre and (900, 600) is
        // well outside.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        rect->SetAnchoredPosition({100.0f, 100.0f});
        object->AddComponent<Engine::Image>();
        button = object->AddComponent<Engine::Button>();
        sound = object->AddComponent<UIButtonSound>();
        const nlohmann::json fields = {{"clickEvent", "event:/UI/M_UI_Click"},
                                       {"clickDisabledEvent", "event:/UI/M_UI_bouton_impossible_Fight"},
                                       {"enterEvent", "event:/UI/M_UI_Rollover_Cantiques"},
                                       {"exitEvent", "event:/UI/M_UI_EnemySelection"}};
        sound->LoadFields(Engine::FieldReader(fields, "UIButtonSoundTest"));
        input = &scene->CreateGameObject("EventSystem")->AddComponent<Engine::EventSystem>()->Scripted();
        Frames(1);
    }
    ~UIButtonSoundTest() override
    {
        // The switch is static: left on by a test that ended early, it would silence the tests
        // after it.
        FmodExtensions::disable = false;
        // Members are destroyed after this body, so the override is lifted while the temporary
        // folder still exists.
        Engine::Paths::SetDataDirOverride({});
        Engine::Screen::Reset();
    }

    // The one-shots played while `act` runs.
    template <class Act>
    std::vector<std::string> Played(Act act)
    {
        // Clearing first makes index 0 the start of what `act` plays.
        Recorder().Clear();
        act();
        std::vector<std::string> paths;
        for (const Engine::AudioCall& call : Recorder().PlayedSince(0)) {
            EXPECT_EQ(call.kind, Engine::AudioCall::Kind::OneShot);
            paths.push_back(call.path);
        }
        return paths;
    }
    void Enter()
    {
        input->MovePointer({150.0f, 150.0f});
        Frames(1);
    }
    void Exit()
    {
        input->MovePointer({900.0f, 600.0f});
        Frames(1);
    }
    // Press and release fall in separate frames, so each is seen on its own. The pointer is moved
    // first, so a click from outside also enters the button and can play its enter sound.
    void Click()
    {
        input->MovePointer({150.0f, 150.0f});
        input->Press(0);
        Frames(1);
        input->Release(0);
        Frames(1);
    }

    TemporaryFolder data;
    Engine::Button* button = nullptr;
    UIButtonSound* sound = nullptr;
    Engine::ScriptedUIInput* input = nullptr;
};

TEST_F(UIButtonSoundTest, ClicksAndHoverPlayTheirSoundsAsTheButtonAllows)
{
    using Paths = std::vector<std::string>;
    EXPECT_EQ(Played([&] { Enter(); }), Paths{"event:/UI/M_UI_Rollover_Cantiques"});
    // The pointer is already on the button, so the click brings no second enter sound.
    EXPECT_EQ(Played([&] { Click(); }), Paths{"event:/UI/M_UI_Click"});
    EXPECT_EQ(Played([&] { Exit(); }), Paths{"event:/UI/M_UI_EnemySelection"});

    // The Exit above left the pointer outside, so the next Enter is a real entry and its silence
    // comes from the disabled state.
    button->SetInteractable(false);
    EXPECT_EQ(Played([&] { Enter(); }), Paths{}) << "hovering a disabled button is quiet";
    EXPECT_EQ(Played([&] { Click(); }), Paths{"event:/UI/M_UI_bouton_impossible_Fight"});
    EXPECT_EQ(Played([&] { Exit(); }), Paths{});
}

TEST_F(UIButtonSoundTest, EmptyPathsAndTheGlobalSwitchPlayNothing)
{
    // Both paths are emptied because Click() also enters the button here, which would otherwise
    // play the enter sound.
    sound->clickEvent.clear();
    sound->enterEvent.clear();
    EXPECT_TRUE(Played([&] { Click(); }).empty());
    EXPECT_TRUE(Played([&] { sound->PlayOneShot(""); }).empty());

    FmodExtensions::disable = true;
    // The click path is filled again and the exit path was never emptied, so the silence below is
    // due to the switch and not to missing paths.
    sound->clickEvent = "event:/UI/M_UI_Click";
    EXPECT_TRUE(Played([&] {
        Exit();
        Click();
        sound->PlayOneShot("event:/UI/M_UI_Click");
    }).empty());
    FmodExtensions::disable = false;
    // The same call is heard once the switch is off, which shows that the path itself was
    // playable.
    EXPECT_EQ(Played([&] { sound->PlayOneShot("event:/UI/M_UI_Click"); }), std::vector<std::string>{"event:/UI/M_UI_Click"});
}

TEST_F(UIButtonSoundTest, WithoutAButtonItStaysQuietAndWarnsOnce)
{
    // This object has no button, rect or image for the pointer to hit, so its handlers are called
    // directly.
    auto* lone = scene->CreateGameObject("Lone")->AddComponent<UIButtonSound>();
    lone->clickEvent = "event:/UI/M_UI_Click";
    lone->enterEvent = "event:/UI/M_UI_Click";
    // Warnings logged before this point must not enter the count below.
    log.entries.clear();
    Engine::PointerEventData data;
    EXPECT_TRUE(Played([&] {
        lone->OnPointerEnter(data);
        lone->OnPointerClick(data);
        lone->OnPointerExit(data);
    }).empty());
    // Three handler calls, one warning: the missing button is reported once per component, not
    // once per event.
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"'Lone'"}), 1);
}

} // namespace
} // namespace SoundTests
