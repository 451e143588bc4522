/*
 * Answers the polled base from the selection window: a canticle count above zero makes the button
 * interactable.
 */
#include "ui/buttons/UiButtonConstraintDeploySelectCanticleHasCanticle.h"

#include "hub/UIStarholdDeployCanticleSelectionWindow.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Dungeon::UI {

bool UiButtonConstraintDeploySelectCanticleHasCanticle::HasTarget()
{
    return window.AtPath(*this, "UiButtonConstraintDeploySelectCanticleHasCanticle", "window") != nullptr;
}

bool UiButtonConstraintDeploySelectCanticleHasCanticle::CurrentTruth()
{
    // Peek goes unchecked because the base asks this only after HasTarget has found the window.
    return window.Peek()->GetCanticleCount() > 0;
}

void UiButtonConstraintDeploySelectCanticleHasCanticle::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    window.path = fields.GetString("window", window.path);
}

} // namespace Cindral::Dungeon::UI
