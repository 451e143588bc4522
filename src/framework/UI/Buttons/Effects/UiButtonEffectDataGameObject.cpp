/*
 * Passes the current flag as the fallback, so an unauthored state leaves the object shown.
 */
#include "framework/UI/Buttons/Effects/UiButtonEffectDataGameObject.h"

#include "platform/scene/FieldReader.h"

namespace Brasswick::UI {

void UiButtonEffectDataGameObject::LoadFields(const Engine::FieldReader& fields)
{
    active = fields.GetBool("active", active);
}

} // namespace Brasswick::UI
