#include "hub/UIStarholdTroopInfo.h"

#include "hub/EntityData.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;

void UIStarholdTroopInfo::Populate(std::shared_ptr<EntityData> shown)
{
    record = std::move(shown);
    if (Brasswick::Engine::Label* label = Title()) label->SetText(record ? record->GetName() : std::string());
    GetGameObject()->SetActive(true);
}

void UIStarholdTroopInfo::Hide()
{
    GetGameObject()->SetActive(false);
}

Brasswick::Engine::Label* UIStarholdTroopInfo::Title() const
{
    return title.empty() ? nullptr : ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), title);
}

void UIStarholdTroopInfo::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    title = fields.GetString("title", title);
}

void UIStarholdTroopInfo::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "title", title, "Label");
}

} // namespace Cindral::Hub
