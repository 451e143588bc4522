/*
 * Keeps the canticle button's count, look and click behaviour in step. Refresh stores the count
 * and derives the disabled flag from it, and OnPointerClick reads that flag before it dispatches
 * the open event. Refresh leaves the object's active state alone, so a hidden button can be
 * updated.
 */
#include "ui/mission/UICanticleOpen.h"

#include "framework/UI/Buttons/UiButton.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "ui/input/InputEvents.h"

#include <string>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::UI::UiButton;

void UICanticleOpen::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    label = fields.GetString("label", label);
}

void UICanticleOpen::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "label", label, "label");
}

Brasswick::Engine::Label* UICanticleOpen::Label() const
{
    return label.empty() ? nullptr : ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), label);
}

UiButton* UICanticleOpen::RefButton()
{
    // Same object: it lives as long as this component.
    if (!refButton) refButton = GetGameObject()->GetComponent<UiButton>();
    return refButton;
}

void UICanticleOpen::Initialize()
{
    GetGameObject()->SetActive(false);
}

void UICanticleOpen::Hide()
{
    GetGameObject()->SetActive(false);
}

void UICanticleOpen::Refresh(int nbCanticles)
{
    count = nbCanticles;
    disabled = nbCanticles == 0;
    if (Brasswick::Engine::Label* text = Label()) text->SetText(std::to_string(nbCanticles));
    if (UiButton* button = RefButton()) {
        // An empty override hands the look back to the button: going from 0 to 2 canticles lifts
        // the forced state, whereas 2 to 1 changes just the number.
        button->SetOverridedState(disabled ? std::optional<UiButton::STATE>(UiButton::STATE::DISABLED) : std::nullopt);
    }
}

// Does not test the disabled flag itself; that check belongs to the click path, so a direct caller
// dispatches the event even with a count of 0.
void UICanticleOpen::Pressed()
{
    InputEvents::OnCanticleOpenTriggered.Dispatch();
}

void UICanticleOpen::OnPointerClick(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (disabled) return;
    Pressed();
}

} // namespace Cindral::Dungeon::UI
