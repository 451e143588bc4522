#include "hub/UIStarholdForgewrightMission.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Hub {

void UIStarholdForgewrightMission::Show()
{
    GetGameObject()->SetActive(true);
}

void UIStarholdForgewrightMission::Hide()
{
    GetGameObject()->SetActive(false);
}

} // namespace Cindral::Hub
