#include "hub/UIStarholdResources.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Hub {

void UIStarholdResources::Show()
{
    GetGameObject()->SetActive(true);
}

void UIStarholdResources::Hide()
{
    GetGameObject()->SetActive(false);
}

} // namespace Cindral::Hub
