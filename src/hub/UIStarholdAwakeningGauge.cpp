#include "hub/UIStarholdAwakeningGauge.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Hub {

void UIStarholdAwakeningGauge::Show()
{
    GetGameObject()->SetActive(true);
}

void UIStarholdAwakeningGauge::Hide()
{
    GetGameObject()->SetActive(false);
}

} // namespace Cindral::Hub
