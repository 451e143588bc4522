/*
 * Exercises input in two stages: raw SDL events become DeviceEvents in SdlInputTranslator, and
 * DeviceEvents become per-frame mouse and touch state inside a ticking application. The first test
 * calls the translator directly and clears one shared output vector before each call. The second
 * queues events under frame numbers, ticks once per frame and reads the devices after each tick.
 * Its references to the mouse and touchscreen are taken once and reread, so moving a tick changes
 * what the later expectations see.
 */
#include "InputTestSupport.h"

#include "platform/input/SdlInputTranslator.h"
#include "platform/window/InputEvent.h"
#include "platform/window/Screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace Brasswick::Engine;
using Kind = DeviceEvent::Kind;

namespace {

// Copies the whole SDL_Event union whatever the event type, so raw needs room for
// sizeof(SDL_Event) bytes. The type is also stored on its own beside the bytes.
InputEvent Wrap(const SDL_Event& event)
{
    InputEvent input;
    input.type = event.type;
    std::memcpy(input.raw.data(), &event, sizeof(SDL_Event));
    return input;
}

TEST(DeviceStateTest, SdlEventsBecomeOurCodesAndBottomLeftPositions)
{
    Screen::Reset();  // 1280 x 720
    SdlInputTranslator translator;
    std::vector<DeviceEvent> out;
    // Clears out first so that out[0] can only come from this event. No event at all and an event
    // carrying None both read as None, so the table doesn't tell them apart. The vector stays
    // filled afterwards, which the key-up check below relies on.
    const auto Key = [&](SDL_Keycode sym, Uint32 type = SDL_KEYDOWN) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = sym;
        out.clear();
        translator.Translate(Wrap(event), out);
        return out.empty() ? KeyCode::None : out[0].key;
    };
    struct Case {
        SDL_Keycode sym;
        KeyCode code;
    };
    const Case keys[] = {{SDLK_a, KeyCode::A}, {SDLK_w, KeyCode::W}, {SDLK_0, KeyCode::Alpha0}, {SDLK_9, KeyCode::Alpha9},
                         {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_TAB, KeyCode::Tab}, {SDLK_RETURN, KeyCode::Return},
                         {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_SPACE, KeyCode::Space}, {SDLK_BACKQUOTE, KeyCode::BackQuote},
                         {SDLK_KP_PLUS, KeyCode::KeypadPlus}, {SDLK_KP_MINUS, KeyCode::KeypadMinus},
                         {SDLK_UP, KeyCode::UpArrow}, {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_LSHIFT, KeyCode::LeftShift},
                         {SDLK_RSHIFT, KeyCode::RightShift}, {SDLK_F1, KeyCode::F1}, {SDLK_F12, KeyCode::F12},
                         {SDLK_F13, KeyCode::None}, {SDLK_MENU, KeyCode::None}};
    for (const Case& c : keys) EXPECT_EQ(Key(c.sym), c.code) << SDL_GetKeyName(c.sym);
    Key(SDLK_q, SDL_KEYUP);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, Kind::KeyUp);

    // SDL counts y down from the top and the engine counts it up from the bottom, so on a 720-high
    // screen y 20 becomes 720 - 20 = 700.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 20;
    out.clear();
    translator.Translate(Wrap(motion), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].position, glm::vec2(10.0f, 700.0f));

    // Button numbers change as well as positions: SDL's right button is 3 and arrives here as 1.
    // The y of 720 is the bottom edge and must give exactly 0.
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_RIGHT;
    button.button.x = 0;
    button.button.y = 720;
    out.clear();
    translator.Translate(Wrap(button), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].button, 1);
    EXPECT_EQ(out[0].position, glm::vec2(0.0f, 0.0f));
    button.button.button = SDL_BUTTON_X1;  // not one of ours
    out.clear();
    translator.Translate(Wrap(button), out);
    EXPECT_TRUE(out.empty());

    // SDL reports a stick pushed up as negative, so the sign is flipped. The negative end of the
    // 16-bit range is one step longer than the positive one: 32768 / 32767 is about 1.00003, which
    // would fail this check, so the result has to end at 1.
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.which = 3;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    axis.caxis.value = -32768;  // pushed up
    out.clear();
    translator.Translate(Wrap(axis), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].device, 3);
    EXPECT_FLOAT_EQ(out[0].value, 1.0f);

    SDL_Event pad{};
    pad.type = SDL_CONTROLLERBUTTONDOWN;
    pad.cbutton.which = 3;
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    out.clear();
    translator.Translate(Wrap(pad), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].button, static_cast<int>(GamepadButton::East));
}

TEST(DeviceStateTest, MouseDeltaWheelAndTheTouchOverride)
{
    InputTests::ScriptedApp run;
    // Taken before the first tick, so f is the frame of the first Tick below and f + 1 that of the
    // second.
    const std::int64_t f = run.NextFrame();
    run.Script().Queue(f, DeviceEvent::MouseMoveTo({100.0f, 100.0f}));
    run.Script().Queue(f + 1, DeviceEvent::MouseMoveTo({130.0f, 90.0f}));
    // Wheel events within one frame add up: 2 - 1 = 1. ScrollWheel gives the same movement at a
    // tenth of the size, 0.1.
    run.Script().Queue(f + 1, DeviceEvent::Wheel(2.0f));
    run.Script().Queue(f + 1, DeviceEvent::Wheel(-1.0f));
    run.Tick();
    run.Tick();
    const Mouse& mouse = run.Input().GetMouse();
    // The delta covers the second frame alone: 130 - 100 = 30 and 90 - 100 = -10.
    EXPECT_EQ(mouse.Delta(), glm::vec2(30.0f, -10.0f));
    EXPECT_FLOAT_EQ(mouse.WheelDelta(), 1.0f);
    EXPECT_FLOAT_EQ(mouse.ScrollWheel(), 0.1f);
    // A frame without events must bring the delta and the wheel back to zero; left over values
    // would keep a view turning or a list scrolling.
    run.Tick();
    EXPECT_EQ(mouse.Delta(), glm::vec2(0.0f));
    EXPECT_FLOAT_EQ(mouse.WheelDelta(), 0.0f);

    // Real fingers: count, phases, the primary tap only for the first finger.
    const Touchscreen& touch = run.Input().GetTouchscreen();
    const std::int64_t t = run.NextFrame();
    run.Script().Queue(t, DeviceEvent::Touch(Kind::TouchDown, 5, {10.0f, 10.0f}));
    run.Script().Queue(t + 1, DeviceEvent::Touch(Kind::TouchDown, 6, {50.0f, 50.0f}));
    run.Script().Queue(t + 1, DeviceEvent::Touch(Kind::TouchMove, 5, {12.0f, 10.0f}));
    run.Script().Queue(t + 2, DeviceEvent::Touch(Kind::TouchUp, 5, {12.0f, 10.0f}));
    run.Tick();
    EXPECT_EQ(touch.TouchCount(), 1);
    EXPECT_TRUE(touch.PrimaryTap());
    EXPECT_EQ(run.Input().LastUsedDevice(), InputDeviceKind::Touch);
    run.Tick();
    ASSERT_EQ(touch.TouchCount(), 2);
    EXPECT_FALSE(touch.PrimaryTap());
    // Finger 5 landed first and keeps index 0 while finger 6 takes index 1.
    EXPECT_EQ(touch.GetTouch(0).phase, Touch::Phase::Moved);
    EXPECT_EQ(touch.GetTouch(1).phase, Touch::Phase::Began);
    run.Tick();
    // A lifted finger is still listed in the frame it ends, so callers can see the Ended phase. It
    // leaves the list on the next tick, where the count falls from 2 to 1. Finger 6 had no event
    // in this frame and reads Stationary.
    EXPECT_EQ(touch.GetTouch(0).phase, Touch::Phase::Ended);
    EXPECT_EQ(touch.GetTouch(1).phase, Touch::Phase::Stationary);
    run.Tick();
    EXPECT_EQ(touch.TouchCount(), 1);
    EXPECT_EQ(touch.GetTouch(7).fingerId, 0);  // out of range: a default touch

    // With the override a held left button is the one touch, and fingers are ignored.
    run.Input().GetTouchscreen().SetMouseOverride(true);
    // Finger 6 is still down at this point and finger 9 lands during the drag. Neither may show up
    // in the counts below.
    const std::int64_t o = run.NextFrame();
    run.Script().Queue(o, DeviceEvent::MouseButton(0, true, {300.0f, 200.0f}));
    run.Script().Queue(o + 1, DeviceEvent::MouseMoveTo({310.0f, 200.0f}));
    run.Script().Queue(o + 1, DeviceEvent::Touch(Kind::TouchDown, 9, {1.0f, 1.0f}));
    run.Script().Queue(o + 2, DeviceEvent::MouseButton(0, false, {310.0f, 200.0f}));
    // One phase per tick: the press at o, the move at o + 1, the release at o + 2. The count stays
    // 1 even in the release frame and drops to 0 on the tick after.
    const Touch::Phase phases[] = {Touch::Phase::Began, Touch::Phase::Moved, Touch::Phase::Ended};
    for (const Touch::Phase phase : phases) {
        run.Tick();
        ASSERT_EQ(touch.TouchCount(), 1);
        EXPECT_EQ(touch.GetTouch(0).phase, phase);
    }
    run.Tick();
    EXPECT_EQ(touch.TouchCount(), 0);
}

} // namespace
