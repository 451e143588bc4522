/*
 * Polls the mouse, touch screen, keyboard and gamepad and raises what it finds as raw input codes.
 * ProvideInput is the entry: it first settles whether the pointer is over the interface, then
 * raises buttons, keys, pointer values and pad codes between the BEFORE_UPDATE and UPDATE pair and
 * the closing AFTER_UPDATE. Constant tables pair keys and buttons with their codes, and their
 * order is the order of raising. ReadPointer merges mouse and first finger into one state, which
 * the hit test and the click codes share. Init should run before the first hit test, since the
 * layer lookup needs the name tables.
 */
#include "ui/input/InputProviderComputer.h"

#include "framework/rendering/Engine3DLayer.h"
#include "framework/rendering/EngineConfig.h"
#include "platform/input/InputMapping.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RaycastResult.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/mission/UIManager.h"
#include "platform/ui/Canvas.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstddef>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::KeyCode;
using RAW = Brasswick::Input::InputEnum::RAW;
using CONTROLLER_MAPPING = ControllerManager::CONTROLLER_MAPPING;

namespace {

// Selects the keyboard query that Test makes: GetKeyDown, GetKey or GetKeyUp.
enum class Edge { Down, Held, Up };

// A code tied to a game action instead of a key: the key is looked up through KeyFor at each poll,
// so no table here holds a copy of the player's binding.
struct KeyBound {
    InputProviderComputer::GameAction action;
    Edge edge;
    RAW raw;
};

// A code tied to a key directly, past the key binding lookup.
struct FixedKey {
    KeyCode key;
    Edge edge;
    RAW raw;
};

using GameAction = InputProviderComputer::GameAction;

// The keyboard, in the order its codes are raised; the fixed keys sit between.
constexpr KeyBound kCameraKeys[] = {
    {GameAction::PanCameraUp, Edge::Held, RAW::CAMERA_PAN_UP},
    {GameAction::PanCameraDown, Edge::Held, RAW::CAMERA_PAN_DOWN},
    {GameAction::PanCameraRight, Edge::Held, RAW::CAMERA_PAN_RIGHT},
    {GameAction::PanCameraLeft, Edge::Held, RAW::CAMERA_PAN_LEFT},
    {GameAction::RotateCameraRight, Edge::Down, RAW::CAMERA_ROTATE_POSITIVE},
    {GameAction::RotateCameraLeft, Edge::Down, RAW::CAMERA_ROTATE_NEGATIVE},
    {GameAction::ActionLumivell, Edge::Down, RAW::LUMIVELL_DOWN},
    {GameAction::ActionLumivell, Edge::Up, RAW::LUMIVELL_UP},
};
// Tab and the delay key stand apart from the tables because they are raised between kCameraKeys
// and kFixedKeys.
constexpr FixedKey kTab{KeyCode::Tab, Edge::Down, RAW::KEY_TAB_DOWN};
constexpr KeyBound kDelayEndTurn{GameAction::ActionDelayEndTurn, Edge::Down, RAW::DELAY_END_TURN};
constexpr FixedKey kFixedKeys[] = {
    {KeyCode::Escape, Edge::Down, RAW::KEY_ESCAPE_DOWN},
    {KeyCode::Escape, Edge::Up, RAW::KEY_ESCAPE_UP},
    {KeyCode::KeypadPlus, Edge::Held, RAW::KEY_KEYPAD_PLUS},
    {KeyCode::KeypadMinus, Edge::Held, RAW::KEY_KEYPAD_MINUS},
};
// Every entry is tested, with no stop at the first match, so two actions bound to one key raise
// both codes in this order.
constexpr KeyBound kActionKeys[] = {
    {GameAction::ActionEventOption1, Edge::Down, RAW::ACTION_EVENT_1},
    {GameAction::ActionEventOption2, Edge::Down, RAW::ACTION_EVENT_2},
    {GameAction::ActionEventOption3, Edge::Down, RAW::ACTION_EVENT_3},
    {GameAction::ActionSkill2, Edge::Down, RAW::ACTION_SKILL_2},
    {GameAction::ActionAttackMelee, Edge::Down, RAW::ACTION_MELEE},
    {GameAction::ActionAttackRange1, Edge::Down, RAW::ACTION_RANGE_1},
    {GameAction::ActionAttackRange2, Edge::Down, RAW::ACTION_RANGE_2},
    {GameAction::ActionOrbdrone, Edge::Down, RAW::ACTION_ORBDRONE},
    {GameAction::ActionBackpack1, Edge::Down, RAW::ACTION_BACKPACK_1},
    {GameAction::ActionBackpack2, Edge::Down, RAW::ACTION_BACKPACK_2},
    {GameAction::ActionTendrach1, Edge::Down, RAW::ACTION_TENDRACH_1},
    {GameAction::ActionTendrach2, Edge::Down, RAW::ACTION_TENDRACH_2},
    {GameAction::ActionSkill1, Edge::Down, RAW::ACTION_SKILL_1},
};
// Indexed in step with the edges array in ProvideKeyboard: down, held, up.
constexpr RAW kShift[] = {RAW::KEY_SHIFT_DOWN, RAW::KEY_SHIFT, RAW::KEY_SHIFT_UP};

// Mouse buttons left, right, middle: down, held, up.
constexpr RAW kMouseButtons[3][3] = {
    {RAW::LEFT_CLICK_DOWN, RAW::LEFT_CLICK, RAW::LEFT_CLICK_UP},
    {RAW::RIGHT_CLICK_DOWN, RAW::RIGHT_CLICK, RAW::RIGHT_CLICK_UP},
    {RAW::MIDDLE_CLICK_DOWN, RAW::MIDDLE_CLICK, RAW::MIDDLE_CLICK_UP},
};

// When hasUp is false, up merely repeats the down code to fill the field and is not raised.
struct PadButton {
    CONTROLLER_MAPPING mapping;
    RAW down;
    bool hasUp;
    RAW up;
};

constexpr PadButton kPadButtons[] = {
    {CONTROLLER_MAPPING::ACTION_BOTTOM_ROW_1, RAW::ACTION_BOTTOM_ROW_1, true, RAW::ACTION_BOTTOM_ROW_1_UP},
    {CONTROLLER_MAPPING::ACTION_BOTTOM_ROW_2, RAW::ACTION_BOTTOM_ROW_2, true, RAW::ACTION_BOTTOM_ROW_2_UP},
    {CONTROLLER_MAPPING::ACTION_TOP_ROW_1, RAW::ACTION_TOP_ROW_1, true, RAW::ACTION_TOP_ROW_1_UP},
    {CONTROLLER_MAPPING::ACTION_TOP_ROW_2, RAW::ACTION_TOP_ROW_2, true, RAW::ACTION_TOP_ROW_2_UP},
    {CONTROLLER_MAPPING::CENTER_1, RAW::CENTER_1, false, RAW::CENTER_1},
    {CONTROLLER_MAPPING::CENTER_2, RAW::CENTER_2, false, RAW::CENTER_2},
    {CONTROLLER_MAPPING::LEFT_SHOULDER_1, RAW::LEFT_SHOULDER_1, true, RAW::LEFT_SHOULDER_1_UP},
    {CONTROLLER_MAPPING::LEFT_SHOULDER_2, RAW::LEFT_SHOULDER_2, true, RAW::LEFT_SHOULDER_2_UP},
    {CONTROLLER_MAPPING::RIGHT_SHOULDER_1, RAW::RIGHT_SHOULDER_1, true, RAW::RIGHT_SHOULDER_1_UP},
    {CONTROLLER_MAPPING::RIGHT_SHOULDER_2, RAW::RIGHT_SHOULDER_2, true, RAW::RIGHT_SHOULDER_2_UP},
    {CONTROLLER_MAPPING::DPAD_UP, RAW::DPAD_UP, false, RAW::DPAD_UP},
    {CONTROLLER_MAPPING::DPAD_DOWN, RAW::DPAD_DOWN, false, RAW::DPAD_DOWN},
    {CONTROLLER_MAPPING::DPAD_LEFT, RAW::DPAD_LEFT, false, RAW::DPAD_LEFT},
    {CONTROLLER_MAPPING::DPAD_RIGHT, RAW::DPAD_RIGHT, false, RAW::DPAD_RIGHT},
};

// A press and release pair looked up by ControllerManager::ACTION, not by CONTROLLER_MAPPING as in
// PadButton.
struct UiAction {
    ControllerManager::ACTION action;
    RAW down;
    RAW up;
};

bool Test(const Brasswick::Engine::Keyboard& keyboard, KeyCode key, Edge edge)
{
    switch (edge) {
    case Edge::Down: return keyboard.GetKeyDown(key);
    case Edge::Held: return keyboard.GetKey(key);
    case Edge::Up: return keyboard.GetKeyUp(key);
    }
    // Reached only by a value outside the three enumerators.
    return false;
}

// Lets the free helpers of this namespace raise codes through the provider's static trigger.
void Raise(RAW raw, bool overUi)
{
    InputProviderComputer::TriggerInputAction(raw, overUi);
}

void RaiseKeyBound(const Brasswick::Engine::Keyboard& keyboard, const KeyBound& bound, bool overUi)
{
    if (Test(keyboard, InputProviderComputer::KeyFor(bound.action), bound.edge)) {
        Raise(bound.raw, overUi);
    }
}

void RaiseFixed(const Brasswick::Engine::Keyboard& keyboard, const FixedKey& fixed, bool overUi)
{
    if (Test(keyboard, fixed.key, fixed.edge)) {
        Raise(fixed.raw, overUi);
    }
}

void ProvideKeyboard(const Brasswick::Engine::Keyboard& keyboard, bool overUi)
{
    for (const KeyBound& bound : kCameraKeys) {
        RaiseKeyBound(keyboard, bound, overUi);
    }
    RaiseFixed(keyboard, kTab, overUi);
    RaiseKeyBound(keyboard, kDelayEndTurn, overUi);
    for (const FixedKey& fixed : kFixedKeys) {
        RaiseFixed(keyboard, fixed, overUi);
    }
    for (const KeyBound& bound : kActionKeys) {
        RaiseKeyBound(keyboard, bound, overUi);
    }
    const Edge edges[] = {Edge::Down, Edge::Held, Edge::Up};
    for (std::size_t i = 0; i < 3; ++i) {
        // Either shift key will do, and both pressed in the same poll still raise the code once.
        if (Test(keyboard, KeyCode::LeftShift, edges[i]) || Test(keyboard, KeyCode::RightShift, edges[i])) {
            Raise(kShift[i], overUi);
        }
    }
}

void ProvideGamepad(const Brasswick::Engine::InputMapping& player)
{
    // Axis values are sent on every poll, with no threshold here, so a stick at rest is reported
    // too. Pad input is not tied to the pointer, hence the constant false for being over the
    // interface.
    const auto axis = [&](RAW raw, CONTROLLER_MAPPING mapping) {
        InputProviderComputer::TriggerInputRange(raw, player.GetAxis(ControllerManager::GetActionId(mapping)), false);
    };
    axis(RAW::LEFT_STICK_POSITION_HORIZONTAL, CONTROLLER_MAPPING::LEFT_STICK_HORIZONTAL);
    axis(RAW::LEFT_STICK_POSITION_VERTICAL, CONTROLLER_MAPPING::LEFT_STICK_VERTICAL);
    // Comes after both axis values, so a handler of this code runs when the horizontal and
    // vertical values of the same poll have already been sent.
    Raise(RAW::LEFT_STICK_POSITION, false);
    axis(RAW::RIGHT_STICK_POSITION_HORIZONTAL, CONTROLLER_MAPPING::RIGHT_STICK_HORIZONTAL);
    axis(RAW::RIGHT_STICK_POSITION_VERTICAL, CONTROLLER_MAPPING::RIGHT_STICK_VERTICAL);
    Raise(RAW::RIGHT_STICK_POSITION, false);
    for (const PadButton& button : kPadButtons) {
        const int id = ControllerManager::GetActionId(button.mapping);
        if (player.GetButtonDown(id)) {
            Raise(button.down, false);
        }
        // Tested apart from the press, so a button reported as both pressed and released in one
        // poll raises down first, then up.
        if (button.hasUp && player.GetButtonUp(id)) {
            Raise(button.up, false);
        }
    }
    // The UI actions after the d-pad; -1 when the map lacks one, which then stays silent.
    const UiAction uiActions[] = {{ControllerManager::ACTION::SUBMIT, RAW::SUBMIT, RAW::SUBMIT_UP},
                                  {ControllerManager::ACTION::CANCEL, RAW::CANCEL, RAW::CANCEL_UP}};
    for (const UiAction& action : uiActions) {
        const int id = ControllerManager::GetActionId(action.action);
        if (id < 0) {
            continue;
        }
        if (player.GetButtonDown(id)) {
            Raise(action.down, false);
        }
        if (player.GetButtonUp(id)) {
            Raise(action.up, false);
        }
    }
}

// The pointer of the frame: the first finger when the screen is touched (the window does not
// move the mouse for fingers), else the mouse. The left button is the finger.
struct Pointer {
    glm::vec2 position{0.0f};
    // In these arrays index 0 is left, 1 right and 2 middle, matching the rows of kMouseButtons.
    bool down[3]{};
    bool held[3]{};
    bool up[3]{};
};

Pointer ReadPointer(const Brasswick::Engine::InputSystem& input, bool touch)
{
    const Brasswick::Engine::Mouse& mouse = input.GetMouse();
    const Brasswick::Engine::Touchscreen& screen = input.GetTouchscreen();
    Pointer pointer;
    pointer.position = mouse.Position();
    // All three mouse buttons are read first; a finger then replaces the position and the left
    // button, while right and middle keep the mouse's state.
    for (int button = 0; button < 3; ++button) {
        pointer.down[button] = mouse.GetButtonDown(button);
        pointer.held[button] = mouse.GetButton(button);
        pointer.up[button] = mouse.GetButtonUp(button);
    }
    // The count is checked before GetTouch(0) so that a first finger exists. With no finger down,
    // or with MouseOverride set, the mouse reading stands even on a touch device.
    if (touch && screen.TouchCount() > 0 && !screen.MouseOverride()) {
        using Phase = Brasswick::Engine::Touch::Phase;
        const Brasswick::Engine::Touch finger = screen.GetTouch(0);
        // A canceled touch counts as a release, so that a press does not stay without its end.
        // Began gives down and held, Ended or Canceled gives up alone, and any other phase gives
        // held alone.
        const bool ended = finger.phase == Phase::Ended || finger.phase == Phase::Canceled;
        pointer.position = finger.position;
        pointer.down[0] = finger.phase == Phase::Began;
        pointer.held[0] = !ended;
        pointer.up[0] = ended;
    }
    return pointer;
}

} // namespace

InputProviderComputer::InputProviderComputer() = default;

InputProviderComputer::~InputProviderComputer() = default;

KeyCode InputProviderComputer::KeyFor(GameAction action)
{
    return Boot::GameConfigKeyBinding::Get(action);
}

void InputProviderComputer::Init()
{
    // Room for 16 hits is set aside up front, so that usual hit tests need not allocate; the list
    // can still grow beyond that.
    raycastResults.clear();
    raycastResults.reserve(16);
    // The "UI" layer is looked up by its member name, which needs the name tables.
    if (!Brasswick::Rendering::EngineConfig::IsInitialized()) {
        Brasswick::Rendering::EngineConfig::Initialize();
    }
}

glm::vec2 InputProviderComputer::PointerPosition()
{
    const Brasswick::Engine::InputSystem* input = Brasswick::Engine::InputSystem::Current();
    if (!input) {
        // Without an input system the result is the origin, which a caller cannot tell from a
        // pointer that is really there.
        return glm::vec2(0.0f);
    }
    const bool touch = ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::TOUCH;
    // Uses the same reader as ProvideInput, so a finger takes the mouse's place here under the
    // same conditions.
    return ReadPointer(*input, touch).position;
}

bool InputProviderComputer::HasOverUiObject()
{
    Brasswick::Engine::EventSystem* events = Brasswick::Engine::EventSystem::Current();
    const Brasswick::Engine::InputSystem* input = Brasswick::Engine::InputSystem::Current();
    if (!events || !input) {
        // With no event system or no input system, the pointer counts as being over the world.
        return false;
    }
    const bool touch = ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::TOUCH;
    // The list is reused between calls, so the hits of an earlier test must go first.
    raycastResults.clear();
    events->RaycastAll(ReadPointer(*input, touch).position, raycastResults);
    if (raycastResults.empty()) {
        return false;
    }
    const int uiLayer = Brasswick::Rendering::Engine3DLayer::GetLayerIndex(Brasswick::Rendering::EngineConfig::ENGINE_LAYERS::UI);
    // Any hit can decide, not just the first: a world HUD object in front does not end the search,
    // and a screen further down the list still gives true.
    for (const Brasswick::Engine::RaycastResult& result : raycastResults) {
        if (!result.gameObject) continue;
        // A negative index means that the layer was not found; it must not be compared with an
        // object's layer, and the hierarchy test below then decides alone.
        if (uiLayer >= 0 && result.gameObject->Layer() == uiLayer) return true;
        if (OnMissionScreens(*result.gameObject)) return true;
    }
    return false;
}

bool InputProviderComputer::OnMissionScreens(const Brasswick::Engine::GameObject& object)
{
    // The mission interface's screens, windows and widgets stand over the world; the world HUD
    // shown inside the same canvas (life bars, marks, world buttons) belongs to the world.
    const Brasswick::Engine::Canvas* canvas = UIManager::canvas.Get();
    if (!canvas) return false;
    const Brasswick::Engine::GameObject* root = canvas->GetGameObject();
    const UIHudContainer* battle = UIManager::containerHudBattle.Get();
    const UIHudContainer* explo = UIManager::containerHudExplo.Get();
    // Climbs from the hit object itself towards the canvas. The HUD containers must be tested
    // before the root, or a life bar inside the canvas would count as a screen. A bar under
    // containerHudBattle stops there with false; a button in a window climbs to the root and gives
    // true; an object of another canvas runs out of parents and gives false.
    for (const Brasswick::Engine::GameObject* at = &object; at; at = at->Parent()) {
        if ((battle && at == battle->GetGameObject()) || (explo && at == explo->GetGameObject())) return false;
        if (at == root) return true;
    }
    return false;
}

void InputProviderComputer::ProvideInput()
{
    // Worked out once, so the pointer and keyboard codes of this poll carry the same answer even
    // if a handler opens or closes a screen midway.
    const bool overUi = HasOverUiObject();
    Raise(RAW::BEFORE_UPDATE, overUi);
    Raise(RAW::UPDATE, overUi);
    // The update codes before and after this block are raised even when there is no input system.
    if (const Brasswick::Engine::InputSystem* input = Brasswick::Engine::InputSystem::Current()) {
        const ControllerManager::CONTROLLER_TYPE device = ControllerManager::GetControllerType();
        const bool pointer = device == ControllerManager::CONTROLLER_TYPE::MOUSE ||
                             device == ControllerManager::CONTROLLER_TYPE::TOUCH;
        const Pointer state = ReadPointer(*input, device == ControllerManager::CONTROLLER_TYPE::TOUCH);
        if (pointer) {
            // For each button the order is down, held, up. A finger's first poll thus raises
            // LEFT_CLICK_DOWN and then LEFT_CLICK, and its last one LEFT_CLICK_UP alone.
            for (int button = 0; button < 3; ++button) {
                if (state.down[button]) {
                    Raise(kMouseButtons[button][0], overUi);
                }
                if (state.held[button]) {
                    Raise(kMouseButtons[button][1], overUi);
                }
                if (state.up[button]) {
                    Raise(kMouseButtons[button][2], overUi);
                }
            }
        }
        // Not tied to the current device: keys are raised while a gamepad is in use as well.
        ProvideKeyboard(input->GetKeyboard(), overUi);
        if (pointer) {
            // Sent after the clicks and keys of the same poll, so a click handler runs before
            // these values arrive; PointerPosition gives the current place at any time.
            TriggerInputRange(RAW::MOUSE_POSITION_X, state.position.x, overUi);
            TriggerInputRange(RAW::MOUSE_POSITION_Y, state.position.y, overUi);
            // The wheel is reported as not over the interface wherever the pointer is, unlike the
            // position beside it.
            TriggerInputRange(RAW::SCROLL, input->GetMouse().ScrollWheel(), false);
        }
        if (device == ControllerManager::CONTROLLER_TYPE::GAMEPAD) {
            // Without a player mapping the pad stays silent, and the poll still ends with
            // AFTER_UPDATE.
            if (const Brasswick::Engine::InputMapping* player = ControllerManager::Player()) {
                ProvideGamepad(*player);
            }
        }
    }
    Raise(RAW::AFTER_UPDATE, overUi);
}

} // namespace Cindral::Dungeon::UI
