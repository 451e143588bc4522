/*
 * Passes a click on to the static event's listeners unless the hub is locked.
 */
#include "hub/HUDStarholdMissionButtonCanticles.h"

#include "hub/UIStarhold.h"

namespace Cindral::Hub {

void HUDStarholdMissionButtonCanticles::OnMouseUpAsButton()
{
    if (UIStarhold::IsLocked() || OnBtnCanticleClick.Count() == 0) return;
    OnBtnCanticleClick.Invoke();
}

} // namespace Cindral::Hub
