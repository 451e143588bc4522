/*
 * Looks up the state's flag once and applies it to each live target.
 */
#include "ui/buttons/UIStateButtonGameObjectActivationEffect.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "ui/buttons/UIStateButtonMapperFields.h"

namespace Cindral::Dungeon::UI {

void UIStateButtonGameObjectActivationEffect::OnChangeState(UIStateButton::STATE state)
{
    // An entry that is never set is false, so its state switches the objects off.
    const bool active = stateMap.Get(state);
    for (Brasswick::Engine::GameObject* object : Live(target, "target")) object->SetActive(active);
}

void UIStateButtonGameObjectActivationEffect::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButtonEffect::LoadFields(fields);
    // The current list is moved in as the fallback and comes back when the field is absent.
    target = ReadTargets(fields, "target", std::move(target));
    LoadStateButtonMapper(fields, "stateMap", stateMap);
}

} // namespace Cindral::Dungeon::UI
