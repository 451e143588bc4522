/*
 * Loads the base button's fields first, then the icon's path, which stays as it was when
 * unauthored.
 */
#include "ui/buttons/UIIconButton.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/Image.h"

namespace Cindral::Dungeon::UI {

void UIIconButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButton::LoadFields(fields);
    icon.path = fields.GetString("icon", icon.path);
}

} // namespace Cindral::Dungeon::UI
