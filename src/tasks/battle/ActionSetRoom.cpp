/*
 * Applies the room change as a game effect and queues one camera step, whose camera comes from the
 * battle's static 3D engine.
 */
#include "tasks/battle/ActionSetRoom.h"

#include "blackbox/StepCameraClearMainObjects.h"
#include "framework/rendering/Engine3D.h"
#include "gameeffects/GameEffectSetRoom.h"
#include "platform/core/Log.h"
#include "tasks/battle/BattleManager.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionSetRoom::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectSetRoom>(room));
}

void ActionSetRoom::ManageSteps()
{
    // Either link can be empty: the battle manager sets engine3D to null when it is destroyed. The
    // engine is therefore tested before its camera is read, and the camera before the step takes
    // it.
    Brasswick::Rendering::Engine3D* engine = BattleManager::engine3D;
    Brasswick::Camera::CameraContainer* camera = engine ? engine->containerCamera.Get() : nullptr;
    if (!camera) {
        Brasswick::Engine::Log::Error("ActionSetRoom: the battle has no camera rig (BattleManager engine3D containerCamera)");
        return;
    }
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraClearMainObjects>(camera), LAYER::DEFAULT);
}

} // namespace Cindral::Dungeon::Battle::Actions
