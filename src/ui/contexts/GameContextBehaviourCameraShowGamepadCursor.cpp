/*
 * Sends the camera task a show request on Enable and a hide request on Disable, both with the
 * state given at construction; without a camera task, neither does anything.
 */
#include "ui/contexts/GameContextBehaviourCameraShowGamepadCursor.h"

#include "blackbox/BlackboxManager.h"
#include "tasks/battle/TaskCameraControl.h"

namespace Cindral::Contexts {

void GameContextBehaviourCameraShowGamepadCursor::Enable(INDEX)
{
    if (auto task = Dungeon::Blackbox::BlackboxManager::GetCameraTask()) task->SetShowGamepadCursor(true, state);
}

void GameContextBehaviourCameraShowGamepadCursor::Disable(INDEX)
{
    if (auto task = Dungeon::Blackbox::BlackboxManager::GetCameraTask()) task->SetShowGamepadCursor(false, state);
}

void GameContextBehaviourCameraShowGamepadCursor::RemoveLayer() {}

} // namespace Cindral::Contexts
