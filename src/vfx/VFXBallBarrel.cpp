/*
 * Separates the flash's end from its removal with two independent timers, which capture the shared
 * state instead of the object.
 */
#include "vfx/VFXBallBarrel.h"

#include "framework/Utils/TimeManager.h"

namespace Cindral::Dungeon::Effects {

void VFXBallBarrel::DefineEnd()
{
    Brasswick::Utils::TimeManager::Delay(BALL_LEAVES, [state = GetState()] { EndOn(state); });
}

void VFXBallBarrel::Play()
{
    VFX::Play();
    Brasswick::Utils::TimeManager::Delay(duration, [state = GetState()] { DestroyOn(state); });
}

} // namespace Cindral::Dungeon::Effects
