/*
 * Flips a toggle on a pad press by setting the opposite of its current state. Mapping and action
 * are tested in one call, so both going down in the same frame flip it once, not twice.
 */
#include "ui/buttons/UiButtonGamepadControlToggle.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/Toggle.h"

namespace Cindral::Dungeon::UI {

void UiButtonGamepadControlToggle::UpdateGamepad()
{
    Brasswick::Engine::Toggle* target = toggle.AtPath(*this, "UiButtonGamepadControlToggle", "toggle");
    if (target && MappingOrActionDown(mapping, action)) target->SetIsOn(!target->IsOn());
}

void UiButtonGamepadControlToggle::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    toggle.path = fields.GetString("toggle", toggle.path);
    mapping = ReadMapping(fields, "mapping", mapping);
    action = ReadAction(fields, "action", action);
}

} // namespace Cindral::Dungeon::UI
