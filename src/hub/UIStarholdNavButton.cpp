#include "hub/UIStarholdNavButton.h"

#include "framework/sound/FmodExtensions.h"
#include "hub/UIStarhold.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/util/Color.h"

#include <string>

namespace Cindral::Hub {

using Brasswick::Engine::Color;

void UIStarholdNavButton::Awake()
{
    if (Brasswick::Engine::GameObject* rollover = GetGameObject()->FindChild("Rollover")) {
        if (auto* image = rollover->GetComponent<Brasswick::Engine::Image>()) btnImageRollover = image;
    }
    for (std::size_t i = 0; i < GetGameObject()->ChildCount() && !btnLabel; ++i) {
        if (auto* label = GetGameObject()->GetChild(i)->GetComponentInChildren<Brasswick::Engine::Label>(true)) {
            btnLabel = label;
        }
    }
    selected = false;
    SetStateNormal();
}

void UIStarholdNavButton::SetLooks(bool blackLabel, bool rollover, float alpha)
{
    if (Brasswick::Engine::Label* label = btnLabel.Get()) {
        label->SetColor(blackLabel ? Color{0.0f, 0.0f, 0.0f, 1.0f} : Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
    if (Brasswick::Engine::Image* image = btnImageRollover.Get()) {
        image->GetGameObject()->SetActive(rollover);
        if (rollover) image->SetColor(Color{1.0f, 1.0f, 1.0f, alpha});
    }
}

void UIStarholdNavButton::Select()
{
    selected = true;
    SetStateSelected();
}

void UIStarholdNavButton::UnSelect()
{
    selected = false;
    SetStateNormal();
}

void UIStarholdNavButton::SetStateNormal()
{
    if (!selected) SetLooks(false, false, 0.0f);
}

void UIStarholdNavButton::SetStateSelected()
{
    if (selected) SetLooks(false, true, kSelectedAlpha);
}

void UIStarholdNavButton::SetStateHighlighted()
{
    if (!selected) SetLooks(true, true, kHighlightedAlpha);
}

void UIStarholdNavButton::SetStatePressed()
{
    if (!selected) SetLooks(false, true, kPressedAlpha);
}

void UIStarholdNavButton::DispatchStarholdNavButtonPressed()
{
    OnStarholdNavButtonPressed.Invoke(this);
}

void UIStarholdNavButton::OnPointerEnter(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (UIStarhold::IsLocked() || selected) return;
    Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kRolloverSound);
    SetStateHighlighted();
}

void UIStarholdNavButton::OnPointerExit(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (!UIStarhold::IsLocked()) SetStateNormal();
}

void UIStarholdNavButton::OnPointerDown(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (!UIStarhold::IsLocked()) SetStatePressed();
}

void UIStarholdNavButton::OnPointerUp(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (!UIStarhold::IsLocked()) SetStateNormal();
}

void UIStarholdNavButton::OnPointerClick(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (UIStarhold::IsLocked()) return;
    Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kClickSound);
    if (navSector == UIStarholdNav::NAV_SECTOR::SHOP) Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kShopClickSound);
    DispatchStarholdNavButtonPressed();
}

void UIStarholdNavButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    const int sector = fields.GetInt("navSector", static_cast<int>(navSector));
    if (sector < 0 || sector > 2) {
        fields.Fail("navSector", "unknown hub screen " + std::to_string(sector) + " (0 missions, 1 shop, 2 team)");
    }
    navSector = static_cast<UIStarholdNav::NAV_SECTOR>(sector);
}

} // namespace Cindral::Hub
