#include "ui/mission/UIBuffInfoContainer.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void UIBuffInfoContainer::Hide()
{
    unit = nullptr;
    GetGameObject()->SetActive(false);
}

void UIBuffInfoContainer::Populate(Entities::INodeBuffable* buffable)
{
    unit = buffable;
    GetGameObject()->SetActive(true);
}

} // namespace Cindral::Dungeon::UI
