#pragma once

#include "framework/UI/Buttons/UiButton.h"

namespace Brasswick::UI {

// What a button asks of every effect component on its object, in component order.
class IUiButtonEffect {
public:
    virtual ~IUiButtonEffect() = default;
    // Editor preview of one state.
    virtual void PreviewState(UiButton::STATE state) = 0;
    // Called for every state application, before the button's state changes.
    virtual void UpdateState(UiButton::STATE oldState, UiButton::STATE newState) = 0;
};

} // namespace Brasswick::UI
