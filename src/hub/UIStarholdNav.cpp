#include "hub/UIStarholdNav.h"

#include "hub/UIStarhold.h"
#include "hub/UIStarholdNavButton.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Hub {

namespace {

constexpr const char* kFields[3] = {"btnShop", "btnMission", "btnTeam"};

} // namespace

void UIStarholdNav::SelectMenu(UIStarholdNavButton* button, bool glitch)
{
    for (const auto* held : {&btnShop, &btnMission, &btnTeam}) {
        if (UIStarholdNavButton* each = held->Get()) each->UnSelect();
    }
    if (!button) return;
    button->Select();
    if (onDisplay) onDisplay(button, glitch);
    UIStarhold::DisplaySectorUI(button->Screen(), glitch);
}

void UIStarholdNav::Show()
{
    GetGameObject()->SetActive(true);
}

void UIStarholdNav::Hide()
{
    GetGameObject()->SetActive(false);
}

void UIStarholdNav::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    for (int i = 0; i < 3; ++i) paths[i] = fields.GetString(kFields[i], paths[i]);
}

void UIStarholdNav::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    for (int i = 0; i < 3; ++i) {
        Brasswick::Engine::ChildPath::Check<UIStarholdNavButton>(fields, *GetGameObject(), kFields[i], paths[i],
                                                                  "UIStarholdNavButton");
    }
}

void UIStarholdNav::Awake()
{
    using Brasswick::Engine::ChildPath;
    btnShop = ChildPath::Find<UIStarholdNavButton>(*GetGameObject(), paths[0]);
    btnMission = ChildPath::Find<UIStarholdNavButton>(*GetGameObject(), paths[1]);
    btnTeam = ChildPath::Find<UIStarholdNavButton>(*GetGameObject(), paths[2]);
    UIStarhold::uiNav = this;
    UIStarholdNavButton::OnStarholdNavButtonPressed.Add(
        Brasswick::Delegates::Delegate<UIStarholdNavButton*>(this, &UIStarholdNav::OnButtonPressed));
    listening = true;
}

void UIStarholdNav::OnDestroy()
{
    if (listening) {
        UIStarholdNavButton::OnStarholdNavButtonPressed.Remove(
            Brasswick::Delegates::Delegate<UIStarholdNavButton*>(this, &UIStarholdNav::OnButtonPressed));
        listening = false;
    }
    if (UIStarhold::uiNav.Get() == this) UIStarhold::uiNav.Reset();
}

void UIStarholdNav::OnButtonPressed(UIStarholdNavButton* button)
{
    // Only this bar's own buttons.
    if (!button || (button != btnShop.Get() && button != btnMission.Get() && button != btnTeam.Get())) return;
    SelectMenu(button, false);
}

} // namespace Cindral::Hub
