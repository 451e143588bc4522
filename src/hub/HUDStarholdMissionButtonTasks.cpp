/*
 * Forwards an accepted click first and flips displayed second, so listeners run before the change.
 */
#include "hub/HUDStarholdMissionButtonTasks.h"

#include "hub/UIStarhold.h"

namespace Cindral::Hub {

void HUDStarholdMissionButtonTasks::OnMouseUpAsButton()
{
    if (UIStarhold::IsLocked() || OnBtnTaskClick.Count() == 0) return;
    OnBtnTaskClick.Invoke();
    displayed = !displayed;
}

} // namespace Cindral::Hub
