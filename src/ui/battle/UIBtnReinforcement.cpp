/*
 * Shows the reinforcement points as text and turns clicks into an input event. The label is looked
 * up by its path on each refresh, so nothing is cached between calls. The disabled flag can also
 * be set by the scene field of that name and is tested only at click time.
 */
#include "ui/battle/UIBtnReinforcement.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void UIBtnReinforcement::LoadFields(const FieldReader& fields)
{
    txtLabel = fields.GetString("txtLabel", txtLabel);
    disabled = fields.GetBool("disabled", disabled);
}

void UIBtnReinforcement::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "txtLabel", txtLabel, "label");
}

// The method shares its name with the engine's Label type, which is why the type is written out in
// full here.
Brasswick::Engine::Label* UIBtnReinforcement::Label() const
{
    return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), txtLabel);
}

void UIBtnReinforcement::Initialize()
{
    Hide();
}

void UIBtnReinforcement::Refresh(int startPoints, int maxPoints)
{
    if (Brasswick::Engine::Label* label = Label()) {
        label->SetText(std::to_string(startPoints) + " / " + std::to_string(maxPoints));
    }
}

void UIBtnReinforcement::OnPointerClick(PointerEventData& /*eventData*/)
{
    if (!disabled) InputEvents::OnBtnReinforcementClicked.Dispatch();
}

} // namespace Cindral::Dungeon::UI
