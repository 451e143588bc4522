/*
 * Hides the bolt by switching its whole object off at reset, and shows it again at launch.
 */
#include "vfx/VFXZorrikCarbineArc.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Effects {

void VFXZorrikCarbineArc::ResetData()
{
    VFXLightningArc::ResetData();
    GetGameObject()->SetActive(false);
}

void VFXZorrikCarbineArc::LaunchProjectile() { GetGameObject()->SetActive(true); }

} // namespace Cindral::Dungeon::Effects
