#include "hub/UIStarholdEntityInfo.h"

#include "hub/ForgewrightData.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;

void UIStarholdEntityInfo::Populate(std::shared_ptr<ForgewrightData> shown)
{
    record = std::move(shown);
    if (Brasswick::Engine::Label* label = Title()) label->SetText(record ? record->GetName() : std::string());
    GetGameObject()->SetActive(true);
}

void UIStarholdEntityInfo::Populate(std::shared_ptr<EntityData> shown)
{
    Populate(std::dynamic_pointer_cast<ForgewrightData>(std::move(shown)));
}

void UIStarholdEntityInfo::Hide()
{
    GetGameObject()->SetActive(false);
}

Brasswick::Engine::Label* UIStarholdEntityInfo::Title() const
{
    return title.empty() ? nullptr : ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), title);
}

void UIStarholdEntityInfo::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    title = fields.GetString("title", title);
}

void UIStarholdEntityInfo::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "title", title, "Label");
}

} // namespace Cindral::Hub
