#include "ui/buttons/UIStateButtonGraphicPortrait.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIFields.h"
#include "ui/buttons/UIStateButtonMapperFields.h"

namespace Cindral::Dungeon::UI {

void UIStateButtonGraphicPortrait::OnChangeState(UIStateButton::STATE state)
{
    const float alpha = stateMap.Get(state);
    for (Brasswick::Engine::Graphic* graphic : Live(target, "target")) TweenAlpha(*graphic, alpha, tweenSpeed);
}

void UIStateButtonGraphicPortrait::Subscribe(UIStateButton& button)
{
    button.OnChangeState.Add({this, &UIStateButtonGraphicPortrait::OnChangeState});
}

void UIStateButtonGraphicPortrait::Unsubscribe(UIStateButton& button)
{
    button.OnChangeState.Remove({this, &UIStateButtonGraphicPortrait::OnChangeState});
}

void UIStateButtonGraphicPortrait::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButtonEffect::LoadFields(fields);
    target = ReadTargets(fields, "target", std::move(target));
    tweenSpeed = fields.GetFloat("tweenSpeed", tweenSpeed);
    LoadStateButtonMapper(fields, "stateMap", stateMap, [](const auto& table, std::string_view key, auto fallback) {
        return table.GetFloat(key, fallback);
    });
}

} // namespace Cindral::Dungeon::UI
