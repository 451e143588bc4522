/*
 * Reads the slot's equipment afresh on each evaluation, so a change in the slot needs no new
 * binding.
 */
#include "framework/UI/Buttons/Constraints/UiButtonConstraintDisableIfNoEquipement.h"

#include "hub/UIStarholdCustomizationSlot.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::UI {

bool UiButtonConstraintDisableIfNoEquipement::Evaluate()
{
    const auto* slot = UICustomizationSlot.Get();
    if (!slot) return MissingReference();
    return slot->UiEquipment() != nullptr;
}

void UiButtonConstraintDisableIfNoEquipement::BindReference(Engine::GameObject* holder)
{
    // A null holder clears the reference, and Evaluate then answers through MissingReference.
    UICustomizationSlot = holder ? holder->GetComponent<Cindral::Hub::UIStarholdCustomizationSlot>() : nullptr;
}

} // namespace Brasswick::UI
