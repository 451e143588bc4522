#pragma once

#include "framework/Triggers/IInitializable.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <string>

namespace Cindral::Hub {

class UIStarholdNavButton;

// The hub's navigation bar: the mission, research shop and team buttons. Selecting a button
// opens its screen through the hub root's switch. The bar hides itself when it starts and shows
// once the return from the tutorial is over; while enabled it answers each press of one of its
// buttons by selecting it, with the glitch.
// Scene fields: "btnShop", "btnMission", "btnTeam": paths below the bar's object.
class UIStarholdNav : public Brasswick::Engine::Component, public Brasswick::Triggers::IInitializable {
public:
    enum class NAV_SECTOR { MISSION = 0, SHOP = 1, TEAM = 2 };

    Brasswick::Engine::ObjectRef<UIStarholdNavButton> btnShop;
    Brasswick::Engine::ObjectRef<UIStarholdNavButton> btnMission;
    Brasswick::Engine::ObjectRef<UIStarholdNavButton> btnTeam;

    // Heard with the button and the glitch flag before its screen is opened.
    std::function<void(UIStarholdNavButton*, bool)> onDisplay;

    // The three buttons back to normal, the given one selected and its screen opened
    // (UIStarhold::DisplaySectorUI, the glitch flag as given). A null button only clears the
    // selection; a button naming no known screen is an error logged and nothing changes.
    void SelectMenu(UIStarholdNavButton* button, bool glitch);
    // Shown only once the return from the tutorial is over.
    void Initialize() override;
    // Activate and deactivate the bar's object.
    void Show();
    void Hide();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnButtonPressed(UIStarholdNavButton* button);

    std::string paths[3];
    bool listening = false;
    // Show or Hide called: the start leaves the bar as it is.
    bool shownOrHidden = false;
};

} // namespace Cindral::Hub
