#include "ui/input/InputInterpreterUICamera.h"

#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using Self = InputInterpreterUICamera;
using RAW = Brasswick::Input::InputEnum::RAW;

Self::~InputInterpreterUICamera()
{
    DisableDependencies();
}

void Self::CleanEvents()
{
    OnUpArrowDown.Clear();
    OnDownArrowDown.Clear();
    OnRightArrowDown.Clear();
    OnLeftArrowDown.Clear();
    OnScroll.Clear();
    OnBtnRotateCameraClicked.Clear();
    OnRotateNegative.Clear();
    OnRotatePositive.Clear();
}

void Self::SetupBindings()
{
    AddActionCallback(RAW::CAMERA_ROTATE_POSITIVE, [this] { OnRotatePositive.Invoke(); });
    AddActionCallback(RAW::CAMERA_ROTATE_NEGATIVE, [this] { OnRotateNegative.Invoke(); });
    AddActionCallback(RAW::CAMERA_PAN_UP, [this] { OnUpArrowDown.Invoke(); });
    AddActionCallback(RAW::CAMERA_PAN_DOWN, [this] { OnDownArrowDown.Invoke(); });
    AddActionCallback(RAW::CAMERA_PAN_RIGHT, [this] { OnRightArrowDown.Invoke(); });
    AddActionCallback(RAW::CAMERA_PAN_LEFT, [this] { OnLeftArrowDown.Invoke(); });
    AddActionCallback(RAW::KEY_KEYPAD_MINUS, [this] { OnScroll.Invoke(-KEYPAD_ZOOM_STEP); });
    AddActionCallback(RAW::KEY_KEYPAD_PLUS, [this] { OnScroll.Invoke(KEYPAD_ZOOM_STEP); });
    // The provider reports the wheel every frame, still or not.
    AddRangeCallback(RAW::SCROLL, [this](float amount) {
        if (amount != 0.0f) OnScroll.Invoke(amount);
    });
}

void Self::EnableDependencies()
{
    // Never twice, even when the context is enabled again without a disable between, nor after
    // a clean of the bus, which keeps this one subscription.
    DisableDependencies();
    InputEvents::OnBtnRotateCameraClicked.Listen({this, &Self::RelayBtnRotateCamera});
}

void Self::DisableDependencies()
{
    InputEvents::OnBtnRotateCameraClicked.Unlisten({this, &Self::RelayBtnRotateCamera});
}

void Self::RelayBtnRotateCamera(float angle)
{
    OnBtnRotateCameraClicked.Invoke(angle);
}

} // namespace Cindral::Dungeon::UI
