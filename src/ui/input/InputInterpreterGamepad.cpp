/*
 * Turns raw gamepad codes into events: stick codes write one axis each into static vectors, and
 * the position code raises the stored pair. Submit and cancel are raised as actions, while the
 * shoulder and top-row buttons come from a table as mapping values. Reset zeroes the axes but
 * keeps the subscribers; CleanEvents drops the subscribers but keeps the axes.
 */
#include "ui/input/InputInterpreterGamepad.h"

namespace Cindral::Dungeon::UI {

using RAW = Brasswick::Input::InputEnum::RAW;
using MAPPING = ControllerManager::CONTROLLER_MAPPING;
using ACTION = ControllerManager::ACTION;

namespace {

// The buttons read as a down and an up code each.
struct ButtonCodes {
    RAW down;
    RAW up;
    MAPPING mapping;
};

// A row added here gets both its down and its up event, since SetupBindings walks the whole table.
constexpr ButtonCodes kButtons[] = {
    {RAW::LEFT_SHOULDER_1, RAW::LEFT_SHOULDER_1_UP, MAPPING::LEFT_SHOULDER_1},
    {RAW::LEFT_SHOULDER_2, RAW::LEFT_SHOULDER_2_UP, MAPPING::LEFT_SHOULDER_2},
    {RAW::RIGHT_SHOULDER_1, RAW::RIGHT_SHOULDER_1_UP, MAPPING::RIGHT_SHOULDER_1},
    {RAW::RIGHT_SHOULDER_2, RAW::RIGHT_SHOULDER_2_UP, MAPPING::RIGHT_SHOULDER_2},
    {RAW::ACTION_TOP_ROW_1, RAW::ACTION_TOP_ROW_1_UP, MAPPING::ACTION_TOP_ROW_1},
    {RAW::ACTION_TOP_ROW_2, RAW::ACTION_TOP_ROW_2_UP, MAPPING::ACTION_TOP_ROW_2},
};

} // namespace

void InputInterpreterGamepad::CleanEvents()
{
    OnLeftStickAxis.Clear();
    OnRightStickAxis.Clear();
    OnSubmit.Clear();
    OnCancel.Clear();
    OnDown.Clear();
    OnUp.Clear();
    OnDownAction.Clear();
    OnUpAction.Clear();
}

void InputInterpreterGamepad::SetupBindings()
{
    // The axes arrive on separate codes, so with y stored as 0.2 a horizontal value of 0.5 is
    // raised as (0.5, 0.2) at the next position code.
    AddRangeCallback(RAW::LEFT_STICK_POSITION_HORIZONTAL, [](float x) { leftStickAxis.x = x; });
    AddRangeCallback(RAW::LEFT_STICK_POSITION_VERTICAL, [](float y) { leftStickAxis.y = y; });
    AddActionCallback(RAW::LEFT_STICK_POSITION, [this] { OnLeftStickAxis.Invoke(leftStickAxis); });
    AddRangeCallback(RAW::RIGHT_STICK_POSITION_HORIZONTAL, [](float x) { rightStickAxis.x = x; });
    AddRangeCallback(RAW::RIGHT_STICK_POSITION_VERTICAL, [](float y) { rightStickAxis.y = y; });
    AddActionCallback(RAW::RIGHT_STICK_POSITION, [this] { OnRightStickAxis.Invoke(rightStickAxis); });

    AddActionCallback(RAW::SUBMIT, [this] {
        OnSubmit.Invoke();
        OnDownAction.Invoke(ACTION::SUBMIT);
    });
    AddActionCallback(RAW::SUBMIT_UP, [this] { OnUpAction.Invoke(ACTION::SUBMIT); });
    AddActionCallback(RAW::CANCEL, [this] {
        OnCancel.Invoke();
        OnDownAction.Invoke(ACTION::CANCEL);
    });
    AddActionCallback(RAW::CANCEL_UP, [this] { OnUpAction.Invoke(ACTION::CANCEL); });

    for (const ButtonCodes& button : kButtons) {
        // Captured by value, because the callbacks run after this local is gone.
        const MAPPING mapping = button.mapping;
        AddActionCallback(button.down, [this, mapping] { OnDown.Invoke(mapping); });
        AddActionCallback(button.up, [this, mapping] { OnUp.Invoke(mapping); });
    }
}

void InputInterpreterGamepad::Reset()
{
    leftStickAxis = glm::vec2(0.0f);
    rightStickAxis = glm::vec2(0.0f);
}

} // namespace Cindral::Dungeon::UI
