/*
 * Sends a pad press to another button, with the inherited icon handling and press test. The target
 * is submitted directly, so the parent's own Submit and its event list take no part.
 */
#include "ui/buttons/UiButtonGamepadControlOtherButton.h"

#include "platform/scene/FieldReader.h"

namespace Cindral::Dungeon::UI {

void UiButtonGamepadControlOtherButton::UpdateGamepad()
{
    Brasswick::UI::UiButton* target = buttonToControl.AtPath(*this, "UiButtonGamepadControlOtherButton", "buttonToControl");
    if (target && MappingOrActionDown(mapping, action)) target->Submit();
}

// Reads the inherited fields here instead of calling the parent's version, which would also load
// engineEventOnSubmit.
void UiButtonGamepadControlOtherButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    needControlActive = fields.GetBool("needControlActive", needControlActive);
    controllerIcon.path = fields.GetString("controllerIcon", controllerIcon.path);
    mapping = ReadMapping(fields, "mapping", mapping);
    action = ReadAction(fields, "action", action);
    buttonToControl.path = fields.GetString("buttonToControl", buttonToControl.path);
}

} // namespace Cindral::Dungeon::UI
