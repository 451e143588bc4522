#include "hub/UIStarholdPart.h"

#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Hub {

void UIStarholdPart::Display()
{
    if (Brasswick::Engine::GameObject* shown = content.Get()) {
        shown->SetActive(true);
        return;
    }
    Brasswick::Engine::Log::Warning("[UIStarholdPart] '" + GetGameObject()->Name() + "' has no content to display");
}

void UIStarholdPart::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    contentPath = fields.GetString("content", contentPath);
}

void UIStarholdPart::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "content", contentPath);
}

void UIStarholdPart::Awake()
{
    content = Brasswick::Engine::ChildPath::FindObject(*GetGameObject(), contentPath);
}

} // namespace Cindral::Hub
