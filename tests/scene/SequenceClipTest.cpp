// The clip protocol and the two skip gestures of every cutscene, on a test sequence that begins
// one test clip: the clip's steps are a 10 s wait, its end steps a 0.5 s wait; the sequence
// counts the clip's end callbacks and its own two ends. Frames are the headless 1/30 s, input
// goes through the platform's scripted devices.

#include "framework/sound/SoundTestSupport.h"

#include "platform/input/DeviceEvent.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "scene/Sequence.h"
#include "scene/SequenceClip.h"
#include "scene/SequenceClipInput.h"
#include "ui/input/ControllerManager.h"

#include <string>
#include <vector>

namespace SceneClipTests {
namespace {

using namespace Brasswick::Engine;
using Cindral::Scene::SequenceClipInput;

class TestSequence : public Cindral::Scene::Sequence {
public:
    int ends = 0;
    int endSkips = 0;
    void End() override { ++ends; }
    void EndSkip() override { ++endSkips; }
};

class TestClip : public Cindral::Scene::SequenceClip<TestSequence> {
public:
    std::vector<std::string> journal;

protected:
    void OnInitialize() override { journal.push_back("initialize"); }
    Routine OnBegin() override
    {
        journal.push_back("begin");
        WaitForSeconds steps(10.0f);
        co_yield steps;
        journal.push_back("steps done");
    }
    Routine OnEnd() override
    {
        journal.push_back("end");
        WaitForSeconds closing(0.5f);
        co_yield closing;
        journal.push_back("end done");
    }
    void OnDestroyed() override {}
};

using Clip = Cindral::Scene::SequenceClip<TestSequence>;

class SequenceClipTest : public SoundTests::SoundFixture {
protected:
    SequenceClipTest()
    {
        sequence = scene->CreateGameObject("Sequence")->AddComponent<TestSequence>();
        clip = scene->CreateGameObject("Clip")->AddComponent<TestClip>();
        skip = scene->CreateGameObject("Skip")->AddComponent<CanvasGroup>();
        hold = scene->CreateGameObject("HoldSkip")->AddComponent<CanvasGroup>();
        fill = scene->CreateGameObject("Fill")->AddComponent<Image>();
        clip->skip = skip;
        clip->skipIntroduction = hold;
        clip->skipIntroductionFill = fill;
        clip->Initialize(sequence);
        Frames(1);
    }
    void Begin()
    {
        sequence->StartRoutine(clip->Begin([this] { ++callbacks; }));
        Frames(1);
    }
    ScriptedInput& Script() { return app.Input().Script(); }
    void Key(KeyCode key) { Script().TapKey(Time::FrameCount() + 1, key); }
    void Mouse(bool down) { Script().Queue(Time::FrameCount() + 1, DeviceEvent::MouseButton(0, down, {10.0f, 10.0f})); }
    bool Skipped() const { return !clip->journal.empty() && clip->journal.back().rfind("end", 0) == 0; }

    TestSequence* sequence = nullptr;
    TestClip* clip = nullptr;
    CanvasGroup* skip = nullptr;
    CanvasGroup* hold = nullptr;
    Image* fill = nullptr;
    int callbacks = 0;
};

// What is tested: the skip-this-clip gesture on the keyboard.
// Actions: a first key, then Escape after a pause, for a pause inside and outside the prompt's 3 s.
// Expected: the first key only fades the prompt in (never skips); Escape inside 3 s skips the clip
// (its end steps, one callback); Escape after 3.5 s only shows the prompt again.
TEST_F(SequenceClipTest, AFirstKeyShowsThePromptAndEscapeWhileItIsUpSkipsTheClip)
{
    const struct {
        const char* name;
        KeyCode first;
        float pause;
        bool skips;
    } cases[] = {
        {"Escape, Escape 1 s later", KeyCode::Escape, 1.0f, true},
        {"Space, Escape 1 s later", KeyCode::Space, 1.0f, true},
        {"Escape, Escape 3.5 s later", KeyCode::Escape, 3.5f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clip->journal.clear();
        callbacks = 0;
        clip->Initialize(sequence);
        Begin();
        EXPECT_TRUE(skip->GetGameObject()->ActiveSelf());
        EXPECT_FLOAT_EQ(skip->Alpha(), 0.0f);

        Key(c.first);
        Frames(2);
        EXPECT_TRUE(Clip::canSkip);
        EXPECT_EQ(clip->journal.back(), "begin") << "the first key never skips";
        Seconds(1.0f);
        EXPECT_NEAR(skip->Alpha(), 1.0f, 0.01f) << "the prompt is up after 1 s";
        Key(KeyCode::Return);
        Frames(2);
        EXPECT_EQ(clip->journal.back(), "begin") << "another key while the prompt is up does nothing";
        Seconds(c.pause - 1.0f - 4.0f / 30.0f);
        if (!c.skips) EXPECT_LT(skip->Alpha(), 0.01f) << "the prompt went after 3 s";
        Key(KeyCode::Escape);
        Frames(2);
        if (c.skips) {
            EXPECT_EQ(clip->journal.back(), "end");
            EXPECT_FALSE(clip->isStarted);
            Seconds(0.6f);
            EXPECT_EQ(clip->journal.back(), "end done");
            EXPECT_EQ(callbacks, 1);
            Seconds(11.0f);
            EXPECT_EQ(callbacks, 1) << "a skipped clip ends once";
            EXPECT_EQ(std::count(clip->journal.begin(), clip->journal.end(), "steps done"), 0);
        } else {
            EXPECT_EQ(clip->journal.back(), "begin");
            EXPECT_TRUE(Clip::canSkip) << "the press showed the prompt again";
            clip->Skip();
            Seconds(0.6f);
        }
    }
}

// What is tested: the skip-this-clip gesture on a gamepad, through its CANCEL button (East).
// Actions: a pad plugged in; CANCEL, or another button, pressed and released after a while.
// Expected: the press shows the prompt and never skips; releasing CANCEL within the prompt's
// 3 s skips the clip (its end steps, one callback); releasing another button skips nothing.
TEST_F(SequenceClipTest, APadCancelPressShowsThePromptAndItsReleaseSkipsTheClip)
{
    constexpr int pad = 1;
    Script().Queue(Time::FrameCount() + 1, DeviceEvent::Pad(DeviceEvent::Kind::PadAdded, pad));
    Frames(2);
    ASSERT_NE(Cindral::Dungeon::UI::ControllerManager::Player(), nullptr) << "the pad's player is ready";
    const struct {
        const char* name;
        GamepadButton button;
        float held;
        bool skips;
    } cases[] = {
        {"CANCEL released at once", GamepadButton::East, 2.0f / 30.0f, true},
        {"CANCEL released 2.5 s later", GamepadButton::East, 2.5f, true},
        {"another button released", GamepadButton::North, 1.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clip->journal.clear();
        callbacks = 0;
        clip->Initialize(sequence);
        Begin();
        const int button = static_cast<int>(c.button);
        Script().Queue(Time::FrameCount() + 1, DeviceEvent::Pad(DeviceEvent::Kind::PadButtonDown, pad, button));
        Frames(1);
        EXPECT_TRUE(Clip::canSkip) << "the press shows the prompt";
        EXPECT_EQ(clip->journal.back(), "begin") << "the press never skips";
        Seconds(c.held - 1.0f / 30.0f);
        EXPECT_EQ(clip->journal.back(), "begin") << "holding the button skips nothing";
        Script().Queue(Time::FrameCount() + 1, DeviceEvent::Pad(DeviceEvent::Kind::PadButtonUp, pad, button));
        Frames(2);
        if (c.skips) {
            EXPECT_EQ(clip->journal.back(), "end");
            Seconds(0.6f);
            EXPECT_EQ(callbacks, 1);
        } else {
            EXPECT_EQ(clip->journal.back(), "begin");
            EXPECT_TRUE(Clip::canSkip) << "the prompt stays up";
            clip->Skip();
            Seconds(0.6f);
        }
    }
    Script().Queue(Time::FrameCount() + 1, DeviceEvent::Pad(DeviceEvent::Kind::PadRemoved, pad));
    Frames(2);
}

// What is tested: the hold-to-skip-all gesture and its gauge.
// Actions: mouse button 0 held 1.9 s and released; then held 2 s; then held again 2 s.
// Expected: the gauge reads hold / 1.3, full at 1.3 s; the release empties it and hides the prompt
// with nothing skipped; a 2 s hold ends the sequence by skip once, and never again until the
// clips are initialised again.
TEST_F(SequenceClipTest, HoldingTheButtonTwoSecondsSkipsTheWholeCutsceneOnce)
{
    Begin();
    Mouse(true);
    Seconds(0.65f);
    EXPECT_NEAR(fill->FillAmount(), 0.5f, 0.04f);
    EXPECT_GT(hold->Alpha(), 0.4f) << "the prompt fades in after 0.05 s";
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
    Seconds(0.55f);
    Mouse(false);
    Frames(2);
    EXPECT_EQ(sequence->endSkips, 0);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
    Seconds(0.3f);
    EXPECT_LT(hold->Alpha(), 0.01f);

    Mouse(true);
    Seconds(2.1f);
    EXPECT_EQ(sequence->endSkips, 1);
    EXPECT_FALSE(Clip::canSkipIntroduction);
    Mouse(false);
    Frames(2);
    Mouse(true);
    Seconds(2.5f);
    Mouse(false);
    Frames(2);
    EXPECT_EQ(sequence->endSkips, 1) << "once per sequence";
    clip->Initialize(sequence);
    EXPECT_TRUE(Clip::canSkipIntroduction);
}

// What is tested: input before the clip begins, after its end starts, and a custom end.
// Actions: keys and a hold before Begin; a clip with customEnd played past its steps; then skipped
// and keys and a hold during its end.
// Expected: nothing happens before Begin; the custom clip stays on its last step until the skip;
// during the end nothing counts.
TEST_F(SequenceClipTest, AClipIgnoresInputOutsideItsPlayAndACustomEndWaitsForTheSkip)
{
    Key(KeyCode::Space);
    Mouse(true);
    Seconds(2.5f);
    Mouse(false);
    Frames(2);
    EXPECT_FALSE(Clip::canSkip);
    EXPECT_EQ(sequence->endSkips, 0);
    EXPECT_FLOAT_EQ(Clip::skipIntroductionHoldElapsedTime, 0.0f);

    clip->customEnd = true;
    Begin();
    Seconds(12.0f);
    EXPECT_EQ(clip->journal.back(), "steps done");
    EXPECT_TRUE(clip->isStarted);
    EXPECT_EQ(callbacks, 0) << "a custom end waits";
    clip->Skip();
    Frames(1);
    Mouse(true);
    Key(KeyCode::Space);
    Seconds(0.3f);
    EXPECT_FALSE(Clip::canSkip);
    EXPECT_FLOAT_EQ(Clip::skipIntroductionHoldElapsedTime, 0.0f);
    Seconds(0.4f);
    Mouse(false);
    EXPECT_EQ(callbacks, 1);
}

// What is tested: a clip whose prompts are missing, and the input tests of the clips.
// Actions: a clip with no prompt or gauge begun, a key and Escape, a hold; then Escape alone.
// Expected: nothing fails; the skip and the skip-all still work; Escape going down reads as
// the clip's key-up, its release as the key-down; no pad reads anything.
TEST_F(SequenceClipTest, WithoutPromptsTheGesturesStillWorkAndEscapeDownIsTheKeyUp)
{
    clip->skip = nullptr;
    clip->skipIntroduction = nullptr;
    clip->skipIntroductionFill = nullptr;
    clip->Initialize(sequence);
    Begin();
    Key(KeyCode::Space);
    Frames(2);
    Key(KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(clip->journal.back(), "end");
    Seconds(0.6f);
    EXPECT_EQ(callbacks, 1);

    clip->customEnd = false;
    Begin();
    Mouse(true);
    Seconds(2.1f);
    Mouse(false);
    EXPECT_EQ(sequence->endSkips, 1);

    Key(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(SequenceClipInput::GetKeyUp());
    EXPECT_FALSE(SequenceClipInput::GetKeyDown());
    Frames(1);
    EXPECT_FALSE(SequenceClipInput::GetKeyUp());
    EXPECT_TRUE(SequenceClipInput::GetKeyDown());
}

} // namespace
} // namespace SceneClipTests
