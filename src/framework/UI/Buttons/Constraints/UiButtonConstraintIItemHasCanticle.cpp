/*
 * Takes the binding itself as the answer, so Evaluate returns plain false for an empty reference
 * and does not go through MissingReference.
 */
#include "framework/UI/Buttons/Constraints/UiButtonConstraintIItemHasCanticle.h"

#include "hub/UIStarholdShopCanticleItem.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::UI {

bool UiButtonConstraintIItemHasCanticle::Evaluate()
{
    return UICanticle.Get() != nullptr;
}

void UiButtonConstraintIItemHasCanticle::BindReference(Engine::GameObject* holder)
{
    UICanticle = holder ? holder->GetComponent<Cindral::Hub::UIStarholdShopCanticleItem>() : nullptr;
}

} // namespace Brasswick::UI
