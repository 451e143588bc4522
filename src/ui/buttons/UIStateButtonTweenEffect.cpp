/*
 * Loads the fields that the tweening effects share and instantiates the template for its target
 * and value pairs.
 */
#include "ui/buttons/UIStateButtonTweenEffect.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/util/Color.h"
#include "ui/buttons/UIStateButtonMapperFields.h"

namespace Cindral::Dungeon::UI {

template <class TTarget, class TValue>
void UIStateButtonTweenEffect<TTarget, TValue>::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButtonEffect::LoadFields(fields);
    // The present list is handed over as the fallback and the result takes its place.
    target = ReadTargets(fields, "target", std::move(target));
    tweenSpeed = fields.GetFloat("tweenSpeed", tweenSpeed);
    LoadStateButtonMapper(fields, "stateMap", stateMap);
}

// LoadFields is defined here and not in the header, so a new pair needs its own line here to link.
template class UIStateButtonTweenEffect<Brasswick::Engine::Graphic, float>;
template class UIStateButtonTweenEffect<Brasswick::Engine::Graphic, Brasswick::Engine::Color>;
template class UIStateButtonTweenEffect<Brasswick::Engine::Image, Brasswick::Engine::Color>;

} // namespace Cindral::Dungeon::UI
