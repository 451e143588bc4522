/*
 * Renews full trauma every frame, so the shake cannot fade while this component is enabled.
 */
#include "scene/CameraShakeTimeline.h"

#include "framework/camera/CameraShake.h"
#include "platform/scene/GameObject.h"
#include "scene/DecorationFields.h"

namespace Cindral::Scene {

void CameraShakeTimeline::Update()
{
    auto* shake = GetGameObject()->GetComponentInParent<Brasswick::Camera::CameraShake>();
    if (shake) {
        shake->Shake(1.0f);
    } else if (!warned) {
        // Update runs every frame, so the flag limits the warning to one.
        warned = true;
        DecorationFields::WarnMissing(*GetGameObject(), "CameraShakeTimeline", "camera shake");
    }
}

} // namespace Cindral::Scene
