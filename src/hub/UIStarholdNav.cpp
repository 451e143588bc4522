#include "hub/UIStarholdNav.h"

#include "hub/UIStarhold.h"
#include "hub/UIStarholdNavButton.h"
#include "hub/UIStarholdWindowMission.h"
#include "hub/UIStarholdWindowShop.h"
#include "hub/UIStarholdWindowTeam.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <string>

namespace Cindral::Hub {

namespace {

constexpr const char* kFields[3] = {"btnShop", "btnMission", "btnTeam"};

bool BackFromTutorialEnded()
{
    const Saves::SaveState* state = Saves::SaveManager::Get();
    const Saves::SaveDataStarhold* hub = state ? state->dataStarhold.get() : nullptr;
    return hub && hub->story && hub->story->IsBackFromTutorialEnded();
}

} // namespace

void UIStarholdNav::SelectMenu(UIStarholdNavButton* button, bool glitch)
{
    IStarholdWindow* window = nullptr;
    if (button) {
        switch (button->navSector) {
        case NAV_SECTOR::MISSION:
            window = UIStarhold::GetWindow<UIStarholdWindowMission>();
            break;
        case NAV_SECTOR::SHOP:
            window = UIStarhold::GetWindow<UIStarholdWindowShop>();
            break;
        case NAV_SECTOR::TEAM:
            window = UIStarhold::GetWindow<UIStarholdWindowTeam>();
            break;
        default:
            // A click handler must not end the game: the press is dropped.
            Brasswick::Engine::Log::Error("[UIStarholdNav] SelectMenu: '" + button->GetGameObject()->Name() +
                                          "' names no hub screen (navSector " +
                                          std::to_string(static_cast<int>(button->navSector)) + "); nothing changes");
            return;
        }
    }
    for (const auto* held : {&btnShop, &btnMission, &btnTeam}) {
        if (UIStarholdNavButton* each = held->Get()) each->UnSelect();
    }
    if (!button) return;
    button->Select();
    if (onDisplay) onDisplay(button, glitch);
    UIStarhold::DisplaySectorUI(window, glitch);
}

void UIStarholdNav::Initialize()
{
    if (BackFromTutorialEnded()) Show();
}

void UIStarholdNav::Show()
{
    shownOrHidden = true;
    GetGameObject()->SetActive(true);
}

void UIStarholdNav::Hide()
{
    shownOrHidden = true;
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
}

void UIStarholdNav::OnEnable()
{
    if (listening) return;
    UIStarholdNavButton::OnStarholdNavButtonPressed.Add(
        Brasswick::Delegates::Delegate<UIStarholdNavButton*>(this, &UIStarholdNav::OnButtonPressed));
    listening = true;
}

void UIStarholdNav::Start()
{
    // A bar hidden with the hub root before its first frame starts only when next shown: that
    // show must stand.
    if (!shownOrHidden) Hide();
}

void UIStarholdNav::OnDisable()
{
    if (!listening) return;
    UIStarholdNavButton::OnStarholdNavButtonPressed.Remove(
        Brasswick::Delegates::Delegate<UIStarholdNavButton*>(this, &UIStarholdNav::OnButtonPressed));
    listening = false;
}

void UIStarholdNav::OnDestroy()
{
    OnDisable();
    if (UIStarhold::uiNav.Get() == this) UIStarhold::uiNav.Reset();
}

void UIStarholdNav::OnButtonPressed(UIStarholdNavButton* button)
{
    // Only this bar's own buttons.
    if (!button || (button != btnShop.Get() && button != btnMission.Get() && button != btnTeam.Get())) return;
    SelectMenu(button, true);
}

} // namespace Cindral::Hub
