#include "ui/buttons/UIStateButtonImageColorEffect.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFields.h"
#include "ui/buttons/UIStateButtonMapperFields.h"

namespace Cindral::Dungeon::UI {

void UIStateButtonImageColorEffect::OnChangeState(UIStateButton::STATE state)
{
    const Brasswick::Engine::Color color = stateMap.Get(state);
    for (Brasswick::Engine::Image* image : Live(target, "target")) TweenColor(*image, color, tweenSpeed);
}

void UIStateButtonImageColorEffect::Subscribe(UIStateButton& button)
{
    button.OnChangeState.Add({this, &UIStateButtonImageColorEffect::OnChangeState});
}

void UIStateButtonImageColorEffect::Unsubscribe(UIStateButton& button)
{
    button.OnChangeState.Remove({this, &UIStateButtonImageColorEffect::OnChangeState});
}

void UIStateButtonImageColorEffect::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButtonEffect::LoadFields(fields);
    target = ReadTargets(fields, "target", std::move(target));
    tweenSpeed = fields.GetFloat("tweenSpeed", tweenSpeed);
    LoadStateButtonMapper(fields, "stateMap", stateMap, [](const auto& table, std::string_view key, auto fallback) {
        return Brasswick::Engine::UIFields::ReadColor(table, key, fallback);
    });
}

} // namespace Cindral::Dungeon::UI
