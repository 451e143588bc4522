// The pad controls of framework buttons on the test scene: presses by mapping or action (and
// never for both 0), the authored submit list, the icon that follows the device, the press of
// another button, previous/next pairs on the stick's push, the slider's accelerating steps and
// its spaced sounds, and the toggle flipped once per press.

#include "ui/buttons/GamepadWidgetsScene.h"

#include "platform/input/KeyCode.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/buttons/UiButtonGamepadControlSlider.h"

namespace Cindral::Dungeon::UI::Testing {
namespace {

using Engine::KeyCode;

TEST_F(GamepadWidgetsTest, APadButtonPressesByMappingOrActionAndNeverWithBothUnset)
{
    int* press = CountPresses("Controls/Press");            // South, only while focused
    int* cancel = CountPresses("Controls/PressCancel");     // the cancel action, focused or not
    int* nothing = CountPresses("Controls/PressNothing");   // mapping 0 and action 0
    int* listed = CountPresses("Controls/PressEvent");      // South, with an authored list
    Engine::GameObject* marker = Object("Controls/PressEvent/Marker");
    ASSERT_TRUE(marker);

    Tap(Pad::South);
    EXPECT_EQ(*press, 0) << "not focused";
    EXPECT_EQ(*listed, 0) << "the authored list runs instead of the press";
    EXPECT_FALSE(marker->ActiveSelf()) << "the authored list ran";

    Focus("Controls/Press");
    Tap(Pad::South);
    EXPECT_EQ(*press, 1);
    Frames(3);
    EXPECT_EQ(*press, 1) << "a held or released button presses no more";

    Tap(Pad::East);
    EXPECT_EQ(*cancel, 1);

    // 0 is also the left stick's axis: pushing it must not count as the mapping.
    Frame({Stick(1.0f)});
    Frame({Stick(0.0f)});
    for (Pad button : {Pad::South, Pad::East, Pad::West, Pad::North}) Tap(button);
    EXPECT_EQ(*nothing, 0);

    // A button that cannot be used hears nothing.
    const int pressesBefore = *press;
    SetInteractable("Controls/Press", false);
    Tap(Pad::South);
    EXPECT_EQ(*press, pressesBefore);
}

TEST_F(GamepadWidgetsTest, TheIconShowsOnlyWhileThePadIsInUse)
{
    auto* icon = Get<Engine::Image>("Controls/Press/Icon");
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->Enabled());
    for (Type type : {Type::MOUSE, Type::GAMEPAD, Type::TOUCH}) {
        ControllerManager::SetOverrideControllerType(type);
        EXPECT_EQ(icon->Enabled(), type == Type::GAMEPAD) << static_cast<int>(type);
    }
    Object("Controls/Press")->SetActive(false);
    ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
    EXPECT_FALSE(icon->Enabled()) << "a disabled control no longer follows the device";
}

TEST_F(GamepadWidgetsTest, AnotherButtonIsPressedOnlyWhenThereIsOne)
{
    int* target = CountPresses("Controls/Press");
    int* own = CountPresses("Controls/PressOther");
    Tap(Pad::East);
    EXPECT_EQ(*target, 0) << "the controlling button is not focused";

    Focus("Controls/PressOther");
    Tap(Pad::East);
    EXPECT_EQ(*target, 1);
    EXPECT_EQ(*own, 0) << "the controlling button itself is not pressed";

    Tap(Pad::East);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"PressOtherMissing", "buttonToControl"}), 1)
        << "no target: one warning, then quiet";
}

TEST_F(GamepadWidgetsTest, PrevAndNextFollowTheStickPushOnAnUsableTarget)
{
    int* prev = CountPresses("Controls/Prev");
    int* next = CountPresses("Controls/Next");
    struct Step {
        const char* what;
        std::vector<Engine::DeviceEvent> input;
        int prev, next;
    };
    // The canticle pair steps whenever its button is usable; the settings pair is not focused.
    const Step steps[] = {
        {"pushed left", {Stick(-1.0f)}, 1, 0},
        {"held left", {}, 1, 0},
        {"let go", {Stick(0.0f)}, 1, 0},
        {"pushed right", {Stick(0.9f)}, 1, 1},
        {"back to the middle", {Stick(0.0f)}, 1, 1},
        {"left key", {Engine::DeviceEvent::Key(KeyCode::LeftArrow, true)}, 2, 1},
        // Left still held: the axis reads 0 on the right key's push, which chooses next.
        {"right key with left held", {Engine::DeviceEvent::Key(KeyCode::RightArrow, true)}, 2, 2},
    };
    for (const Step& step : steps) {
        Frame(step.input);
        EXPECT_EQ(*prev, step.prev) << step.what;
        EXPECT_EQ(*next, step.next) << step.what;
    }
    Frame({Engine::DeviceEvent::Key(KeyCode::LeftArrow, false), Engine::DeviceEvent::Key(KeyCode::RightArrow, false)});

    // The settings pair joins in once focused.
    Focus("Controls/Steps");
    Frame({Stick(1.0f)});
    EXPECT_EQ(*next, 4);
    Frame({Stick(0.0f)});

    // A target that cannot be used, or is hidden, is left alone.
    SetInteractable("Controls/Next", false);
    Frame({Stick(1.0f)});
    Frame({Stick(0.0f)});
    EXPECT_EQ(*next, 4);
    Object("Controls/Prev")->SetActive(false);
    Frame({Stick(-1.0f)});
    EXPECT_EQ(*prev, 2);
}

TEST_F(GamepadWidgetsTest, TheSliderStepsFasterTheLongerTheStickIsHeld)
{
    auto* slider = Get<Engine::Slider>("Controls/SliderRow/Slider");
    auto* control = Get<UiButtonGamepadControlSlider>("Controls/SliderRow");
    ASSERT_TRUE(slider && control);
    slider->SetRange(0.0f, 10.0f);
    slider->SetValue(0.0f);
    Focus("Controls/SliderRow");
    TakeSounds();
    const float dt = 1.0f / 30.0f;

    // (stick, value after the frame): a push of 0.5 after the dead zone moves right; the step is
    // the time held including this frame, up to 0.3 s; a weaker push stops and forgets.
    struct Row {
        float stick;
        float value;
    };
    const float raw = 0.62f;  // just past half once the pad's own dead zone is taken off
    const Row rows[] = {
        {raw, dt},
        {1.0f, 3 * dt},
        {1.0f, 6 * dt},
        {0.5f, 6 * dt},  // reads 0.375: the dead zone
        {1.0f, 7 * dt},  // starts again from nothing
    };
    for (const Row& row : rows) {
        Frame({Stick(row.stick)});
        EXPECT_NEAR(slider->Value(), row.value, 1e-4f) << row.stick;
    }
    // Held on: after 0.3 s each frame adds 0.3.
    Frames(12);
    const float held = slider->Value();
    Frame();
    EXPECT_NEAR(slider->Value() - held, 0.3f, 1e-4f);

    // Reversing starts over from one frame's step.
    const float before = slider->Value();
    Frame({Stick(-1.0f)});
    EXPECT_NEAR(slider->Value(), before - dt, 1e-4f);
    EXPECT_EQ(control->timeRight, 0.0f);

    // A change of the button's state forgets the held time.
    Frames(5);
    Focus("Controls/SliderRow");
    EXPECT_EQ(control->timeLeft, 0.0f);
    EXPECT_EQ(control->fmodDelayBetweenSoundElapsed, 0.0f);
}

TEST_F(GamepadWidgetsTest, TheSliderSoundsAreSpacedAndStopAtTheEnd)
{
    auto* slider = Get<Engine::Slider>("Controls/SliderRow/Slider");
    ASSERT_TRUE(slider);
    slider->SetRange(0.0f, 10.0f);
    slider->SetValue(0.0f);
    Focus("Controls/SliderRow");
    TakeSounds();
    Frame({Stick(1.0f)});
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"event:/UI/Menu/Slider"});
    Frames(2);
    EXPECT_TRUE(TakeSounds().empty()) << "0.1 s between sounds";
    Frames(2);
    EXPECT_EQ(TakeSounds().size(), 1u) << "the next one once the delay ran out";

    // Held on against the maximum: the value stays there and plays nothing.
    slider->SetValue(9.9f);
    Frames(3);
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    TakeSounds();
    Frames(10);
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(GamepadWidgetsTest, TheToggleFlipsOncePerPress)
{
    auto* toggle = Get<Engine::Toggle>("Controls/ToggleRow/Toggle");
    ASSERT_TRUE(toggle);
    Tap(Pad::South);
    EXPECT_FALSE(toggle->IsOn()) << "not focused";
    Focus("Controls/ToggleRow");
    Frame({Down(Pad::South)});
    EXPECT_TRUE(toggle->IsOn());
    Frames(2);
    EXPECT_TRUE(toggle->IsOn()) << "held: no more flips";
    Frame({Up(Pad::South)});
    Tap(Pad::South);
    EXPECT_FALSE(toggle->IsOn());
}

} // namespace
} // namespace Cindral::Dungeon::UI::Testing
