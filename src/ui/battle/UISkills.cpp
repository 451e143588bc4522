#include "ui/battle/UISkills.h"

#include "platform/scene/GameObject.h"
#include "ui/battle/IBtnEquipment.h"

namespace Cindral::Dungeon::UI {

UISkills::~UISkills()
{
    Unpublish();
}

void UISkills::Awake()
{
    instance = this;
}

void UISkills::OnDestroy()
{
    Unpublish();
}

void UISkills::Unpublish()
{
    if (instance == this) instance = nullptr;
}

IBtnEquipment* UISkills::GetBtnEquipment(int index)
{
    if (!instance || index < 0 || index >= BUTTON_COUNT) return nullptr;
    Brasswick::Engine::Component* button = instance->buttons[static_cast<std::size_t>(index)].Get();
    if (!button || !button->GetGameObject() || !button->GetGameObject()->ActiveInHierarchy()) return nullptr;
    return dynamic_cast<IBtnEquipment*>(button);
}

void UISkills::SetBtnEquipment(int index, IBtnEquipment* button)
{
    if (index < 0 || index >= BUTTON_COUNT) return;
    buttons[static_cast<std::size_t>(index)] = dynamic_cast<Brasswick::Engine::Component*>(button);
}

} // namespace Cindral::Dungeon::UI
