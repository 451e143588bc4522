#include "tasks/interactive/AnimationEventObjectBattleCameraShake.h"

#include "framework/camera/CameraContainer.h"
#include "platform/serialization/Archive.h"
#include "tasks/battle/BattleManager.h"

namespace Cindral::Dungeon::Interactive {

void AnimationEventObjectBattleCameraShake::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("trauma", trauma);
}

void AnimationEventObjectBattleCameraShake::Play()
{
    if (Brasswick::Camera::CameraContainer* rig = Battle::BattleManager::ContainerCamera()) rig->Shake(trauma);
}

} // namespace Cindral::Dungeon::Interactive
