/*
 * Sends signed quarter turns to the input bus, -90 for previous and +90 for next; Initialize
 * leaves the pair hidden until Show is called.
 */
#include "ui/mission/UIBtnTouchCamera.h"

#include "platform/scene/GameObject.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

void UIBtnTouchCamera::Initialize()
{
    Hide();
}

void UIBtnTouchCamera::Hide()
{
    GetGameObject()->SetActive(false);
}

void UIBtnTouchCamera::Show()
{
    GetGameObject()->SetActive(true);
}

void UIBtnTouchCamera::BtnPrevious()
{
    InputEvents::OnBtnRotateCameraClicked.Dispatch(-kQuarterTurn);
}

void UIBtnTouchCamera::BtnNext()
{
    InputEvents::OnBtnRotateCameraClicked.Dispatch(kQuarterTurn);
}

} // namespace Cindral::Dungeon::UI
