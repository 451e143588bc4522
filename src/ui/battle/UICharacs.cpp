#include "ui/battle/UICharacs.h"

#include "entities/EntityLife.h"
#include "entities/INodeAttributable.h"
#include "entities/INodeDestroyable.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Label;

void UICharacs::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    labelName = fields.GetString("labelName", labelName);
    txtHealth = fields.GetString("txtHealth", txtHealth);
}

void UICharacs::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "labelName", labelName, "label");
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtHealth", txtHealth, "label");
}

Label* UICharacs::LabelName() const
{
    return labelName.empty() ? nullptr : ChildPath::Find<Label>(*GetGameObject(), labelName);
}

Label* UICharacs::Health() const
{
    return txtHealth.empty() ? nullptr : ChildPath::Find<Label>(*GetGameObject(), txtHealth);
}

void UICharacs::Show(Entities::INodeAttributable* unit)
{
    GetGameObject()->SetActive(true);
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(unit);
    const Entities::EntityLife* life = destroyable ? destroyable->GetLife() : nullptr;
    if (Label* name = LabelName()) name->SetText(destroyable ? destroyable->GetName() : std::string());
    if (Label* health = Health()) {
        using TYPE = Entities::EntityLife::TYPE;
        health->SetText(life ? std::to_string(life->Get(TYPE::HEALTH)) + " / " + std::to_string(life->GetMax(TYPE::HEALTH))
                             : std::string());
    }
}

void UICharacs::Hide() { GetGameObject()->SetActive(false); }

bool UICharacs::IsShown() const { return GetGameObject()->ActiveInHierarchy(); }

} // namespace Cindral::Dungeon::UI
