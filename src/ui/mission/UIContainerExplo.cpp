/*
 * Uses its object's active flag as its only state, cleared by Initialize and Hide and set by Show.
 */
#include "ui/mission/UIContainerExplo.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void UIContainerExplo::Initialize()
{
    GetGameObject()->SetActive(false);
}

void UIContainerExplo::Show()
{
    GetGameObject()->SetActive(true);
}

void UIContainerExplo::Hide()
{
    GetGameObject()->SetActive(false);
}

} // namespace Cindral::Dungeon::UI
