#pragma once

#include "framework/Delegates/Event.h"
#include "hub/UIStarholdSwapButton.h"
#include "platform/ui/CallbackList.h"

#include <string>

namespace Cindral::Hub {

// The hub's back button: swaps its background sprite and tints its icon as the pointer moves
// over it, and announces a click through a static event. Does nothing while the hub is locked.
// The screen that shows the button binds what it does in the scene: "onClick" runs after the
// static event.
// Scene fields: those of the swap button, "imgIcon" (child path of the icon image) and
// "onClick" (authored calls).
class UIStarholdBackButton : public UIStarholdSwapButton {
public:
    static inline Brasswick::Delegates::Event<> OnStarholdBackButtonPressed;

    static void DispatchStarholdBackButtonPressed();

    Brasswick::Engine::Image* ImgIcon() const;

    Brasswick::Engine::CallbackList<> onClick{this};

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Tint(const Brasswick::Engine::Color& color) override;
    // Back to normal, then announced.
    void Clicked() override;

private:
    std::string imgIcon;
};

} // namespace Cindral::Hub
