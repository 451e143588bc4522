#include "hub/UIStarholdNavButton.h"

#include "hub/UIStarhold.h"
#include "hub/UIStarholdWindowCustomization.h"
#include "hub/UIStarholdWindowMission.h"
#include "hub/UIStarholdWindowShop.h"
#include "hub/UIStarholdWindowTeam.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Hub {

namespace {

constexpr const char* kScreens[] = {"Mission", "Shop", "Team", "Customization"};

} // namespace

void UIStarholdNavButton::DispatchStarholdNavButtonPressed()
{
    OnStarholdNavButtonPressed.Invoke(this);
}

IStarholdWindow* UIStarholdNavButton::Screen() const
{
    if (screen == "Mission") return UIStarhold::GetWindow<UIStarholdWindowMission>();
    if (screen == "Shop") return UIStarhold::GetWindow<UIStarholdWindowShop>();
    if (screen == "Team") return UIStarhold::GetWindow<UIStarholdWindowTeam>();
    if (screen == "Customization") return UIStarhold::GetWindow<UIStarholdWindowCustomization>();
    return nullptr;
}

void UIStarholdNavButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    screen = fields.GetString("screen", screen);
    if (screen.empty()) return;
    for (const char* known : kScreens) {
        if (screen == known) return;
    }
    fields.Fail("screen", "unknown hub screen '" + screen + "' (Mission, Shop, Team or Customization)");
}

} // namespace Cindral::Hub
