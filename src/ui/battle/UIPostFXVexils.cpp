#include "ui/battle/UIPostFXVexils.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void UIPostFXVexils::Show(float duration)
{
    shownDuration = duration;
    GetGameObject()->SetActive(true);
}

void UIPostFXVexils::Hide() { GetGameObject()->SetActive(false); }

bool UIPostFXVexils::IsShown() const { return GetGameObject()->ActiveSelf(); }

} // namespace Cindral::Dungeon::UI
