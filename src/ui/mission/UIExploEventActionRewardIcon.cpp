/*
 * Finds the image that shows a reward's sprite, from a path read from the scene fields; the text
 * choice that creates the icon sets the sprite on it.
 */
#include "ui/mission/UIExploEventActionRewardIcon.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Cindral::Dungeon::UI {

Brasswick::Engine::Image* UIExploEventActionRewardIcon::Icon() const
{
    // An empty path is answered here, before any child lookup. Callers test the result for null.
    if (icon.empty()) return GetGameObject()->GetComponent<Brasswick::Engine::Image>();
    return Brasswick::Engine::ChildPath::Find<Brasswick::Engine::Image>(*GetGameObject(), icon);
}

void UIExploEventActionRewardIcon::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    icon = fields.GetString("icon", icon);
}

void UIExploEventActionRewardIcon::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::Check<Brasswick::Engine::Image>(fields, *GetGameObject(), "icon", icon, "image");
}

} // namespace Cindral::Dungeon::UI
