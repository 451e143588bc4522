#pragma once

#include "framework/Delegates/Event.h"
#include "hub/UIStarholdSwapButton.h"

#include <string>

namespace Cindral::Hub {

// The hub's back button: swaps its background sprite and tints its icon as the pointer moves
// over it, and announces a click through a static event. Does nothing while the hub is locked.
// Scene fields: those of the swap button, and "imgIcon" (child path of the icon image).
class UIStarholdBackButton : public UIStarholdSwapButton {
public:
    static inline Brasswick::Delegates::Event<> OnStarholdBackButtonPressed;

    static void DispatchStarholdBackButtonPressed();

    Brasswick::Engine::Image* ImgIcon() const;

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
