#include "hub/UIStarholdErrorMessage.h"

#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace Cindral::Hub {

Brasswick::Engine::Label* UIStarholdErrorMessage::Text() const
{
    return GetGameObject()->GetComponent<Brasswick::Engine::Label>();
}

void UIStarholdErrorMessage::Show(const std::string& text, float seconds)
{
    if (Brasswick::Engine::Label* label = Text()) label->SetText(text);
    GetGameObject()->SetActive(true);
    StopAllRoutines();
    StartRoutine(HideLater(seconds));
}

void UIStarholdErrorMessage::Hide()
{
    StopAllRoutines();
    GetGameObject()->SetActive(false);
}

bool UIStarholdErrorMessage::IsShown() const
{
    return GetGameObject()->ActiveSelf();
}

Brasswick::Engine::Routine UIStarholdErrorMessage::HideLater(float seconds)
{
    co_yield Brasswick::Engine::WaitForSeconds(seconds);
    GetGameObject()->SetActive(false);
}

} // namespace Cindral::Hub
