#pragma once

#include "framework/Delegates/Event.h"
#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Hub {

class IStarholdWindow;

// One button of the hub's navigation bar (mission, squad, shop, customisation): its selected
// look and the hub screen it opens.
// Scene field: "screen", the screen it opens: "Mission", "Shop", "Team" or "Customization"
// (none: a button that opens nothing).
class UIStarholdNavButton : public Brasswick::Engine::Component {
public:
    // Raised with the button by DispatchStarholdNavButtonPressed.
    static inline Brasswick::Delegates::Event<UIStarholdNavButton*> OnStarholdNavButtonPressed;

    void Select() { selected = true; }
    void UnSelect() { selected = false; }
    bool IsSelected() const { return selected; }

    // Raises the pressed event with this button: the navigation bar selects it and opens its
    // screen.
    void DispatchStarholdNavButtonPressed();

    const std::string& ScreenName() const { return screen; }
    // The screen it opens, found under the live hub root; null without a root, a screen name,
    // or such a screen.
    IStarholdWindow* Screen() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

private:
    bool selected = false;
    std::string screen;
};

} // namespace Cindral::Hub
