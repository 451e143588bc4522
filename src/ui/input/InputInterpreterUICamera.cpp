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
    OnBtnRotateCamera.Clear();
    OnRotateCameraNegative.Clear();
    OnRotateCameraPositive.Clear();
    OnCameraPanUp.Clear();
    OnCameraPanDown.Clear();
    OnCameraPanRight.Clear();
    OnCameraPanLeft.Clear();
    OnScroll.Clear();
}

void Self::SetupBindings()
{
    AddActionCallback(RAW::CAMERA_ROTATE_NEGATIVE, [this] { OnRotateCameraNegative.Invoke(); });
    AddActionCallback(RAW::CAMERA_ROTATE_POSITIVE, [this] { OnRotateCameraPositive.Invoke(); });
    AddActionCallback(RAW::LEFT_SHOULDER_1, [this] { OnRotateCameraNegative.Invoke(); });
    AddActionCallback(RAW::RIGHT_SHOULDER_1, [this] { OnRotateCameraPositive.Invoke(); });
    AddActionCallback(RAW::CAMERA_PAN_UP, [this] { OnCameraPanUp.Invoke(); });
    AddActionCallback(RAW::CAMERA_PAN_DOWN, [this] { OnCameraPanDown.Invoke(); });
    AddActionCallback(RAW::CAMERA_PAN_RIGHT, [this] { OnCameraPanRight.Invoke(); });
    AddActionCallback(RAW::CAMERA_PAN_LEFT, [this] { OnCameraPanLeft.Invoke(); });
    // The provider reports the wheel every frame, still or not.
    AddRangeCallback(RAW::SCROLL, [this](float amount) {
        if (amount != 0.0f) OnScroll.Invoke(amount);
    });
}

void Self::EnableDependencies()
{
    // Never twice, even when the context is enabled again without a disable between.
    DisableDependencies();
    InputEvents::OnBtnRotateCameraClicked.Listen({this, &Self::RelayBtnRotateCamera});
}

void Self::DisableDependencies()
{
    InputEvents::OnBtnRotateCameraClicked.Unlisten({this, &Self::RelayBtnRotateCamera});
}

void Self::RelayBtnRotateCamera(float angle)
{
    OnBtnRotateCamera.Invoke(angle);
}

} // namespace Cindral::Dungeon::UI
