#include "ui/buttons/UIStateButtonTextColorEffect.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIFields.h"
#include "ui/buttons/UIStateButtonMapperFields.h"

namespace Cindral::Dungeon::UI {

void UIStateButtonTextColorEffect::OnChangeState(UIStateButton::STATE state)
{
    if (Brasswick::Engine::Label* label = Live(target, "target")) TweenColor(*label, stateMap.Get(state), tweenSpeed);
}

void UIStateButtonTextColorEffect::Subscribe(UIStateButton& button)
{
    button.OnChangeState.Add({this, &UIStateButtonTextColorEffect::OnChangeState});
}

void UIStateButtonTextColorEffect::Unsubscribe(UIStateButton& button)
{
    button.OnChangeState.Remove({this, &UIStateButtonTextColorEffect::OnChangeState});
}

void UIStateButtonTextColorEffect::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButtonEffect::LoadFields(fields);
    target.path = fields.GetString("target", target.path);
    tweenSpeed = fields.GetFloat("tweenSpeed", tweenSpeed);
    LoadStateButtonMapper(fields, "stateMap", stateMap, [](const auto& table, std::string_view key, auto fallback) {
        return Brasswick::Engine::UIFields::ReadColor(table, key, fallback);
    });
}

} // namespace Cindral::Dungeon::UI
