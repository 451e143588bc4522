#include "ui/buttons/UIStateButtonGraphicColorEffect.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIFields.h"
#include "ui/buttons/UIStateButtonMapperFields.h"

namespace Cindral::Dungeon::UI {

void UIStateButtonGraphicColorEffect::OnChangeState(UIStateButton::STATE state)
{
    const Brasswick::Engine::Color color = stateMap.Get(state);
    for (Brasswick::Engine::Graphic* graphic : Live(target, "target")) TweenColor(*graphic, color, tweenSpeed);
}

void UIStateButtonGraphicColorEffect::Subscribe(UIStateButton& button)
{
    button.OnChangeState.Add({this, &UIStateButtonGraphicColorEffect::OnChangeState});
}

void UIStateButtonGraphicColorEffect::Unsubscribe(UIStateButton& button)
{
    button.OnChangeState.Remove({this, &UIStateButtonGraphicColorEffect::OnChangeState});
}

void UIStateButtonGraphicColorEffect::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButtonEffect::LoadFields(fields);
    target = ReadTargets(fields, "target", std::move(target));
    tweenSpeed = fields.GetFloat("tweenSpeed", tweenSpeed);
    LoadStateButtonMapper(fields, "stateMap", stateMap, [](const auto& table, std::string_view key, auto fallback) {
        return Brasswick::Engine::UIFields::ReadColor(table, key, fallback);
    });
}

} // namespace Cindral::Dungeon::UI
