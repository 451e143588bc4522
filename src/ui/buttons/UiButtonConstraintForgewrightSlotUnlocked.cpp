/*
 * Answers by whether the commander slot has data, looking the slot up on every question but
 * reading its data only while no answer is cached.
 */
#include "ui/buttons/UiButtonConstraintForgewrightSlotUnlocked.h"

#include "hub/UIStarholdDeployForgewright.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Dungeon::UI {

bool UiButtonConstraintForgewrightSlotUnlocked::IsValid()
{
    const Hub::UIStarholdDeployForgewright* slot =
        slotForgewright.AtPath(*this, "UiButtonConstraintForgewrightSlotUnlocked", "slotForgewright");
    // Nothing is cached on this way out, so a slot found later is still read.
    if (!slot) return false;
    if (!isValid) isValid = slot->Data() != nullptr;
    return *isValid;
}

void UiButtonConstraintForgewrightSlotUnlocked::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    slotForgewright.path = fields.GetString("slotForgewright", slotForgewright.path);
}

} // namespace Cindral::Dungeon::UI
