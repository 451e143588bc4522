#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <string>

namespace Cindral::Hub {

class UIStarholdNavButton;

// The hub's navigation bar: the mission, squad and shop buttons. Selecting a button opens its
// screen through the hub root's switch. The bar takes the buttons' pressed event from its
// creation to its destruction, hidden or not: the hub's start presses the default entry while
// the bar is still hidden.
// Scene fields: "btnShop", "btnMission", "btnTeam": paths below the bar's object.
class UIStarholdNav : public Brasswick::Engine::Component {
public:
    Brasswick::Engine::ObjectRef<UIStarholdNavButton> btnShop;
    Brasswick::Engine::ObjectRef<UIStarholdNavButton> btnMission;
    Brasswick::Engine::ObjectRef<UIStarholdNavButton> btnTeam;

    // Heard with the button and the glitch flag before its screen is opened.
    std::function<void(UIStarholdNavButton*, bool)> onDisplay;

    // The three buttons back to normal, the given one selected, its screen opened
    // (UIStarhold::DisplaySectorUI, the glitch flag as given).
    void SelectMenu(UIStarholdNavButton* button, bool glitch);
    // Activate and deactivate the bar's object.
    void Show();
    void Hide();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A pressed button opens its screen without the glitch.
    void OnButtonPressed(UIStarholdNavButton* button);

    std::string paths[3];
    bool listening = false;
};

} // namespace Cindral::Hub
