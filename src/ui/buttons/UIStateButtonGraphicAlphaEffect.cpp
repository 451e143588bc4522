#include "ui/buttons/UIStateButtonGraphicAlphaEffect.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIFields.h"
#include "ui/buttons/UIStateButtonMapperFields.h"

namespace Cindral::Dungeon::UI {

void UIStateButtonGraphicAlphaEffect::OnChangeState(UIStateButton::STATE state)
{
    const float alpha = stateMap.Get(state);
    for (Brasswick::Engine::Graphic* graphic : Live(target, "target")) {
        if (initialized) {
            TweenAlpha(*graphic, alpha, tweenSpeed);
        } else {
            graphic->SetAlpha(alpha);
        }
    }
    initialized = true;
}

void UIStateButtonGraphicAlphaEffect::Subscribe(UIStateButton& button)
{
    button.OnChangeState.Add({this, &UIStateButtonGraphicAlphaEffect::OnChangeState});
}

void UIStateButtonGraphicAlphaEffect::Unsubscribe(UIStateButton& button)
{
    button.OnChangeState.Remove({this, &UIStateButtonGraphicAlphaEffect::OnChangeState});
}

void UIStateButtonGraphicAlphaEffect::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButtonEffect::LoadFields(fields);
    target = ReadTargets(fields, "target", std::move(target));
    tweenSpeed = fields.GetFloat("tweenSpeed", tweenSpeed);
    LoadStateButtonMapper(fields, "stateMap", stateMap, [](const auto& table, std::string_view key, auto fallback) {
        return table.GetFloat(key, fallback);
    });
}

} // namespace Cindral::Dungeon::UI
