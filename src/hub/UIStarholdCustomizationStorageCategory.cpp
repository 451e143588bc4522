#include "hub/UIStarholdCustomizationStorageCategory.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Hub {

Brasswick::Engine::GameObject* UIStarholdCustomizationStorageCategory::Container() const
{
    if (UIContainer.empty()) return GetGameObject();
    return Brasswick::Engine::ChildPath::FindObject(*GetGameObject(), UIContainer);
}

std::size_t UIStarholdCustomizationStorageCategory::TileCount() const
{
    const Brasswick::Engine::GameObject* container = Container();
    return container ? container->ChildCount() : 0;
}

void UIStarholdCustomizationStorageCategory::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIContainer = fields.GetString("UIContainer", UIContainer);
}

void UIStarholdCustomizationStorageCategory::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "UIContainer", UIContainer);
}

} // namespace Cindral::Hub
