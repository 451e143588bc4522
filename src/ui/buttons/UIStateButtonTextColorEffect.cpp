/*
 * Starts a colour tween on the label at each state change, with the colour taken from that state's
 * entry in the table.
 */
#include "ui/buttons/UIStateButtonTextColorEffect.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/Label.h"
#include "ui/buttons/UIStateButtonMapperFields.h"

namespace Cindral::Dungeon::UI {

void UIStateButtonTextColorEffect::OnChangeState(UIStateButton::STATE state)
{
    // Without a live label the state change is skipped here.
    if (Brasswick::Engine::Label* label = Live(target, "target")) TweenColor(*label, stateMap.Get(state), tweenSpeed);
}

void UIStateButtonTextColorEffect::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButtonEffect::LoadFields(fields);
    // The present value goes in as the fallback.
    target.path = fields.GetString("target", target.path);
    tweenSpeed = fields.GetFloat("tweenSpeed", tweenSpeed);
    LoadStateButtonMapper(fields, "stateMap", stateMap);
}

} // namespace Cindral::Dungeon::UI
