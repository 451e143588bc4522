#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <string>

namespace Cindral::Hub {

class UIStarholdNavButton;

// The hub's navigation bar: the mission, squad and shop buttons. Here the selection of a
// button and a hook for showing its screen; the screens come with the hub.
// Scene fields: "btnShop", "btnMission", "btnTeam": paths below the bar's object.
class UIStarholdNav : public Brasswick::Engine::Component {
public:
    Brasswick::Engine::ObjectRef<UIStarholdNavButton> btnShop;
    Brasswick::Engine::ObjectRef<UIStarholdNavButton> btnMission;
    Brasswick::Engine::ObjectRef<UIStarholdNavButton> btnTeam;

    // Shows the screen of a button (the glitch flag as given). Here it only notes the call,
    // "UIStarhold.DisplaySectorUI", after this hook.
    std::function<void(UIStarholdNavButton*, bool)> onDisplay;

    // The three buttons back to normal, the given one selected, its screen shown.
    void SelectMenu(UIStarholdNavButton* button, bool glitch);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string paths[3];
};

} // namespace Cindral::Hub
