#pragma once

#include "framework/Delegates/Event.h"
#include "hub/UIStarholdMissionDeployButton.h"

namespace Cindral::Hub {

// An entry of the flat mission list: the row button whose click every entry reports through
// one shared event, so the list can select it and reset the others.
class UIStarholdMissionButton : public UIStarholdMissionDeployButton {
public:
    static inline Brasswick::Delegates::Event<UIStarholdMissionButton*> OnStarholdMissionButtonClick;

    // Raises the shared click event with this entry.
    void DispatchStarholdBackButtonPressed();

protected:
    void Chosen() override { DispatchStarholdBackButtonPressed(); }
};

} // namespace Cindral::Hub
