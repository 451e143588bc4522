/*
 * Copies each raw SDL event out of its byte buffer and appends at most one device event to the
 * caller's list; events it has no use for append nothing. Keys, positions and axis values pass
 * through small conversion helpers first. The open controllers are the state kept between calls:
 * they are stored by joystick instance id, the same id the pad events carry.
 */
#include "platform/input/SdlInputTranslator.h"

#include "platform/input/DeviceEvent.h"
#include "platform/input/GamepadAxis.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/KeyCodeTable.h"
#include "platform/window/InputEvent.h"
#include "platform/window/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace Brasswick::Engine {

// Defined here so that the header needs no SDL types.
struct SdlInputTranslator::State {
    bool controllersStarted = false;
    std::map<int, SDL_GameController*> controllers;

    ~State()
    {
        // Handles are closed while the controller subsystem still runs; the quit comes last and
        // balances the one successful init.
        for (auto& [id, controller] : controllers) SDL_GameControllerClose(controller);
        if (controllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
};

SdlInputTranslator::SdlInputTranslator() : state(std::make_unique<State>()) {}
// Defaulted here rather than in the header, because unique_ptr can only delete State where the
// type is complete.
SdlInputTranslator::~SdlInputTranslator() = default;

bool SdlInputTranslator::StartControllers(std::string& why)
{
    // SDL counts subsystem inits, so a second call must not init again: the destructor quits only
    // once.
    if (state->controllersStarted) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        why = SDL_GetError();
        return false;
    }
    state->controllersStarted = true;
    return true;
}

KeyCode SdlInputTranslator::FromSdlKey(int key)
{
    // Printable keys share their ASCII value with our table.
    if (key > 0 && key < 128) {
        // Upper case folds to lower case, so 'A' (65) looks up 97. An ASCII code that is not in
        // the table becomes None instead of an invalid enum value.
        const int lower = (key >= 'A' && key <= 'Z') ? key - 'A' + 'a' : key;
        return KeyCodeTable::IsCode(lower) ? static_cast<KeyCode>(lower) : KeyCode::None;
    }
    // SDL builds these codes from scancodes with a high bit set, far outside the ASCII range, so
    // they need mapping one by one.
    switch (key) {
    case SDLK_KP_0: return KeyCode::Keypad0;
    case SDLK_KP_1: return KeyCode::Keypad1;
    case SDLK_KP_2: return KeyCode::Keypad2;
    case SDLK_KP_3: return KeyCode::Keypad3;
    case SDLK_KP_4: return KeyCode::Keypad4;
    case SDLK_KP_5: return KeyCode::Keypad5;
    case SDLK_KP_6: return KeyCode::Keypad6;
    case SDLK_KP_7: return KeyCode::Keypad7;
    case SDLK_KP_8: return KeyCode::Keypad8;
    case SDLK_KP_9: return KeyCode::Keypad9;
    case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_KP_EQUALS: return KeyCode::KeypadEquals;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_CLEAR: return KeyCode::Clear;
    case SDLK_PAUSE: return KeyCode::Pause;
    case SDLK_CAPSLOCK: return KeyCode::CapsLock;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    default: break;
    }
    // Relies on F1 to F12 being consecutive in both enums: SDLK_F3 is SDLK_F1 + 2 and so gives
    // KeyCode::F1 + 2.
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    return KeyCode::None;
}

namespace {

// Gives -1 for extra buttons, which Translate drops.
int MouseButton(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

glm::vec2 FromTopLeft(float x, float y) { return {x, Screen::FlipY(y)}; }

// SDL reports fingers as fractions of the window, so they are scaled to pixels before the flip: x
// 0.25 on a screen 800 wide becomes 200.
glm::vec2 FromNormalised(float x, float y)
{
    return FromTopLeft(x * static_cast<float>(Screen::Width()), y * static_cast<float>(Screen::Height()));
}

float AxisValue(Sint16 raw, bool vertical)
{
    // Sint16 reaches one step further down than up: -32768 / 32767 is slightly below -1, and the
    // clamp brings it back to exactly -1.
    const float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    // Triggers stay 0..1; SDL's sticks grow downward, ours upward.
    return vertical ? -value : value;
}

} // namespace

void SdlInputTranslator::Translate(const InputEvent& input, std::vector<DeviceEvent>& out)
{
    SDL_Event event;
    // Copying the bytes avoids reading the buffer through an SDL_Event pointer, which alignment
    // and aliasing rules may forbid. The buffer must hold at least sizeof(SDL_Event) bytes.
    std::memcpy(&event, input.raw.data(), sizeof(SDL_Event));
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const KeyCode key = FromSdlKey(event.key.keysym.sym);
        if (key != KeyCode::None) out.push_back(DeviceEvent::Key(key, event.type == SDL_KEYDOWN));
        break;
    }
    case SDL_TEXTINPUT: {
        // Bounded by the field's size, so the read stays inside the array even without a
        // terminator.
        const std::size_t length = strnlen(event.text.text, sizeof(event.text.text));
        out.push_back(DeviceEvent::TextInput(std::string(event.text.text, length)));
        break;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // the finger events carry it
        out.push_back(DeviceEvent::MouseMoveTo(FromTopLeft(float(event.motion.x), float(event.motion.y))));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = MouseButton(event.button.button);
        // SDL also makes mouse clicks out of touches; letting them through would report one finger
        // twice, as here the finger events already do.
        if (button < 0 || event.button.which == SDL_TOUCH_MOUSEID) break;
        out.push_back(DeviceEvent::MouseButton(button, event.type == SDL_MOUSEBUTTONDOWN,
                                               FromTopLeft(float(event.button.x), float(event.button.y))));
        break;
    }
    case SDL_MOUSEWHEEL: {
        // With a flipped ("natural") direction SDL reports the opposite sign, so y = 2 becomes -2
        // notches. A purely horizontal scroll has y = 0 and sends nothing.
        const float notches = float(event.wheel.y) * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
        if (notches != 0.0f) out.push_back(DeviceEvent::Wheel(notches));
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const auto kind = event.type == SDL_FINGERDOWN ? DeviceEvent::Kind::TouchDown
                        : event.type == SDL_FINGERUP   ? DeviceEvent::Kind::TouchUp
                                                       : DeviceEvent::Kind::TouchMove;
        // The mask keeps the low 31 bits of SDL's 64-bit finger id, so the result fits an int and
        // is never negative.
        out.push_back(DeviceEvent::Touch(kind, static_cast<int>(event.tfinger.fingerId & 0x7fffffff),
                                         FromNormalised(event.tfinger.x, event.tfinger.y)));
        break;
    }
    case SDL_CONTROLLERDEVICEADDED: {
        // In the added event `which` is a device index, good only for opening; the removed event
        // and the button and axis events carry the instance id instead. That is why the id is read
        // from the opened controller.
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (!controller) break;
        const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (state->controllers.count(id) != 0) {
            // SDL counts opens of the same device, so this close only gives back the extra one and
            // the stored handle stays usable.
            SDL_GameControllerClose(controller);  // announced twice; already open
            break;
        }
        state->controllers[id] = controller;
        out.push_back(DeviceEvent::Pad(DeviceEvent::Kind::PadAdded, id));
        break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        const int id = event.cdevice.which;
        if (const auto it = state->controllers.find(id); it != state->controllers.end()) {
            SDL_GameControllerClose(it->second);
            state->controllers.erase(it);
        }
        // Sent even when no handle was stored under this id, so a receiver must accept the removal
        // of a pad it was never told about.
        out.push_back(DeviceEvent::Pad(DeviceEvent::Kind::PadRemoved, id));
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // SDL's first fifteen buttons are in our order.
        if (event.cbutton.button < static_cast<Uint8>(GamepadButton::LeftTrigger)) {
            // The bound keeps later SDL buttons from being taken for the trigger entries that
            // begin at LeftTrigger.
            out.push_back(DeviceEvent::Pad(event.type == SDL_CONTROLLERBUTTONDOWN ? DeviceEvent::Kind::PadButtonDown
                                                                                   : DeviceEvent::Kind::PadButtonUp,
                                           event.cbutton.which, event.cbutton.button));
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis < static_cast<Uint8>(GamepadAxis::Count)) {
            // Only the two stick Y axes change sign: a stick pushed fully down reads 32767 and
            // leaves as -1, while a full trigger stays 1.
            const bool vertical = event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY || event.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY;
            out.push_back(DeviceEvent::Pad(DeviceEvent::Kind::PadAxis, event.caxis.which, event.caxis.axis,
                                           AxisValue(event.caxis.value, vertical)));
        }
        break;
    default:
        break;
    }
}

} // namespace Brasswick::Engine
