/*
 * Passes a chosen row on to the shared event, and does nothing while nobody listens.
 */
#include "hub/UIStarholdMissionButton.h"

namespace Cindral::Hub {

void UIStarholdMissionButton::DispatchStarholdBackButtonPressed()
{
    if (OnStarholdMissionButtonClick.Count() > 0) OnStarholdMissionButtonClick.Invoke(this);
}

} // namespace Cindral::Hub
