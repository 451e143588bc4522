/*
 * Adds an amount to the currency counter, together with the viewport position it comes from. That
 * position is either given outright or projected from a transform when the step starts, so it
 * follows the object and camera up to that moment.
 */
#include "timelines/StepUIResourceNoctrineAdd.h"

#include "framework/camera/CameraContainer.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIResourceNoctrine.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepUIResourceNoctrineAdd::StepUIResourceNoctrineAdd(int value, glm::vec3 viewportPosition, bool showVfx)
    : value(value), viewportPosition(viewportPosition), showVfx(showVfx)
{
}

// The flag records which constructor was used, since a transform gone by Start reads as null, just
// like one never given.
StepUIResourceNoctrineAdd::StepUIResourceNoctrineAdd(int value, Brasswick::Engine::Transform* transform, bool showVfx)
    : value(value), transform(transform), fromTransform(true), showVfx(showVfx)
{
}

void StepUIResourceNoctrineAdd::Start()
{
    auto* counter = Found(UI::UIManager::GetUI<UI::UIResourceNoctrine>(), "UIResourceNoctrine");
    if (!counter) return;
    if (fromTransform) {
        const Brasswick::Camera::CameraContainer* rig = Battle::BattleManager::ContainerCamera();
        const Brasswick::Engine::Camera* camera = rig ? rig->mainCamera.Get() : nullptr;
        const Brasswick::Engine::Transform* place = transform.Get();
        if (camera && place) {
            // Overwrites the stored position, so GetViewportPosition returns the projected point
            // from here on.
            viewportPosition = camera->WorldToViewportPoint(place->Position());
        } else {
            // The amount still counts; only where it flies from is unknown.
            Brasswick::Engine::Log::Error(std::string("StepUIResourceNoctrineAdd: ") +
                                          (place ? "no battle camera" : "the gain's place is gone") +
                                          " to project from; the gain shows at the viewport's corner");
        }
    }
    counter->Add(viewportPosition, value, showVfx);
}

} // namespace Cindral::Dungeon::Timelines
