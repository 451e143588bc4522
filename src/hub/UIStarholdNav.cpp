#include "hub/UIStarholdNav.h"

#include "blackbox/StandInCalls.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdNavButton.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Hub {

void UIStarholdNav::SelectMenu(UIStarholdNavButton* button, bool glitch)
{
    for (const auto* held : {&btnShop, &btnMission, &btnTeam}) {
        if (UIStarholdNavButton* each = held->Get()) each->UnSelect();
    }
    if (!button) return;
    button->Select();
    if (onDisplay) onDisplay(button, glitch);
    Dungeon::Blackbox::StandInCalls::Note("UIStarhold.DisplaySectorUI");
}

void UIStarholdNav::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    paths[0] = fields.GetString("btnShop", paths[0]);
    paths[1] = fields.GetString("btnMission", paths[1]);
    paths[2] = fields.GetString("btnTeam", paths[2]);
}

void UIStarholdNav::Awake()
{
    using Brasswick::Engine::ChildPath;
    btnShop = ChildPath::Find<UIStarholdNavButton>(*GetGameObject(), paths[0]);
    btnMission = ChildPath::Find<UIStarholdNavButton>(*GetGameObject(), paths[1]);
    btnTeam = ChildPath::Find<UIStarholdNavButton>(*GetGameObject(), paths[2]);
    UIStarhold::uiNav = this;
}

void UIStarholdNav::OnDestroy()
{
    if (UIStarhold::uiNav.Get() == this) UIStarhold::uiNav.Reset();
}

} // namespace Cindral::Hub
