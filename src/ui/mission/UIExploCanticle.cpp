/*
 * Connects a state button to the canticle count and to a floating hover label. The button's events
 * come in through Subscribe and leave as a dispatched input event or as a change of the label,
 * while Refresh pushes a new count out to the button state, the image and the number. The count
 * and the enabled flag change in Refresh alone, so the look is only as recent as its last call.
 */
#include "ui/mission/UIExploCanticle.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "localization/I2LocalizationManager.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/input/InputEvents.h"

#include <string>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;

namespace {
// The first two colours tint the button's image, the last two its number; Refresh picks one of
// each pair by the enabled flag.
constexpr Brasswick::Engine::Color kNormal{0.16f, 0.18f, 0.23f, 1.0f};
constexpr Brasswick::Engine::Color kDisabled{0.09f, 0.09f, 0.11f, 1.0f};
constexpr Brasswick::Engine::Color kTextNormal{0.95f, 0.75f, 0.35f, 1.0f};
constexpr Brasswick::Engine::Color kTextDisabled{0.45f, 0.43f, 0.4f, 1.0f};
} // namespace

void UIExploCanticle::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButtonEffect::LoadFields(fields);
    label = fields.GetString("label", label);
}

void UIExploCanticle::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "label", label, "label");
}

void UIExploCanticle::Subscribe(UIStateButton& button)
{
    button.OnPressed.Add({this, &UIExploCanticle::Pressed});
    button.OnEnter.Add({this, &UIExploCanticle::OnButtonEnter});
    button.OnExit.Add({this, &UIExploCanticle::PointerExit});
}

// Mirrors Subscribe entry by entry. A handler added there needs its removal here, or the button
// would keep calling this object after it has let go.
void UIExploCanticle::Unsubscribe(UIStateButton& button)
{
    button.OnPressed.Remove({this, &UIExploCanticle::Pressed});
    button.OnEnter.Remove({this, &UIExploCanticle::OnButtonEnter});
    button.OnExit.Remove({this, &UIExploCanticle::PointerExit});
}

void UIExploCanticle::Pressed()
{
    InputEvents::OnCanticleOpenTriggered.Dispatch();
}

// OnEnter passes a state that the hover text does not depend on, so this adapter drops it and
// PointerEnter stays callable without one.
void UIExploCanticle::OnButtonEnter(UIStateButton::STATE /*state*/) { PointerEnter(); }

HUDTextInfo* UIExploCanticle::TextInfo() const
{
    return GetGameObject()->GetComponentInChildren<HUDTextInfo>(true);
}

void UIExploCanticle::PointerEnter()
{
    HUDTextInfo* text = TextInfo();
    if (!text) return;
    // The term is translated at each hover rather than stored, so the text is never older than the
    // hover itself.
    text->SetLine1(Boot::I2LocalizationManager::TranslateAndFormat(kHoverTerm), Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    text->ShowLine1(-1.0f);
}

void UIExploCanticle::PointerExit()
{
    if (HUDTextInfo* text = TextInfo()) text->ForceHide();
}

void UIExploCanticle::Show()
{
    GetGameObject()->SetActive(true);
}

void UIExploCanticle::Hide()
{
    GetGameObject()->SetActive(false);
}

void UIExploCanticle::Refresh(int nbCanticles)
{
    count = nbCanticles;
    // A count of 3 gives NORMAL and the text "3"; 0 gives DISABLE and "0". The count is not
    // clamped, so -1 also gives DISABLE but is written as "-1".
    enabled = nbCanticles > 0;
    GetGameObject()->SetActive(true);
    // Button, image and label are each optional: a missing one is passed over and the others still
    // update.
    if (UIStateButton* button = Button()) button->SetState(enabled ? UIStateButton::STATE::NORMAL : UIStateButton::STATE::DISABLE);
    if (auto* image = GetGameObject()->GetComponent<Brasswick::Engine::Image>()) image->SetColor(enabled ? kNormal : kDisabled);
    if (auto* text = ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), label)) {
        text->SetText(std::to_string(count));
        text->SetColor(enabled ? kTextNormal : kTextDisabled);
    }
}

bool UIExploCanticle::IsShown() const
{
    return GetGameObject()->ActiveInHierarchy();
}

} // namespace Cindral::Dungeon::UI
