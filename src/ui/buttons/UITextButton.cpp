/*
 * Adds the label's path to what the state button loads, with the present path as the fallback.
 */
#include "ui/buttons/UITextButton.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/Label.h"

namespace Cindral::Dungeon::UI {

void UITextButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButton::LoadFields(fields);
    text.path = fields.GetString("text", text.path);
}

} // namespace Cindral::Dungeon::UI
