/*
 * Takes the lookup itself as the answer, through the variant that does not warn, because an unset
 * item is a normal case.
 */
#include "ui/buttons/UiButtonConstraintIItemHasCanticle.h"

#include "hub/UIStarholdShopCanticleItem.h"
#include "platform/scene/FieldReader.h"

namespace Brasswick::UI {

bool UiButtonConstraintIItemHasCanticle::IsValid()
{
    return UICanticle.AtPathIfAny(*this) != nullptr;
}

void UiButtonConstraintIItemHasCanticle::LoadFields(const Engine::FieldReader& fields)
{
    UICanticle.path = fields.GetString("UICanticle", UICanticle.path);
}

} // namespace Brasswick::UI
