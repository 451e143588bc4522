/*
 * Sets the brightness of a light's flare each frame from the horizontal direction between the
 * light and the main camera. LoadFields checks the two angles and decides whether the component
 * idles, Start finds the light, and Update passes the direction to Brightness, which keeps no
 * state.
 */
#include "scene/LensCameraAnimation.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "scene/DecorationFields.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Cindral::Scene {

float LensCameraAnimation::Brightness(glm::vec3 toCamera, float maxBrightness, float maxOffset, float cutout)
{
    if (maxOffset <= 0.0f || cutout <= 0.0f) return 0.0f;
    const glm::vec3 v(toCamera.x, 0.0f, toCamera.z);
    const glm::vec3 right(1.0f, 0.0f, 0.0f);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // With y dropped the cross product is (0, z, 0), so this is atan2(z, x) in degrees, from -180
    // to 180.
    float a = glm::degrees(std::atan2(glm::dot(up, glm::cross(v, right)), glm::dot(v, right)));
    if (a < 0.0f) a += 360.0f;
    // Finds the distance to the nearest flash direction. With cutout 120, offset 5 and maximum
    // 0.5, angle 118 folds to 2 and gives 0.5 * (5 - 2) / 5 = 0.3; angle 60 is clamped to the
    // offset and gives 0.
    float l = std::fmod(std::fabs(a), cutout);
    if (l > maxOffset) l = cutout - l;
    return maxBrightness * (maxOffset - std::min(l, maxOffset)) / maxOffset;
}

void LensCameraAnimation::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    lensFlareMaxBrightness = fields.GetFloat("lensFlareMaxBrightness", lensFlareMaxBrightness);
    angleMaxOffset = fields.GetFloat("angleMaxOffset", angleMaxOffset);
    angleCutout = fields.GetFloat("angleCutout", angleCutout);
    // Both checks run before they are combined, so two bad values give two warnings.
    const bool offsetOk = DecorationFields::WarnUnlessPositive(fields, "angleMaxOffset", angleMaxOffset);
    const bool cutoutOk = DecorationFields::WarnUnlessPositive(fields, "angleCutout", angleCutout);
    idle = !offsetOk || !cutoutOk;
}

void LensCameraAnimation::Start()
{
    lensFlare = GetGameObject()->GetComponent<Brasswick::Engine::Light>();
    if (!lensFlare) DecorationFields::WarnMissing(*GetGameObject(), "LensCameraAnimation", "lens flare (light)");
    // Update skips an idle flare, so its brightness is zeroed once here.
    if (lensFlare && idle) lensFlare->flareBrightness = 0.0f;
}

void LensCameraAnimation::Update()
{
    if (!lensFlare || idle) return;
    const Brasswick::Engine::Camera* camera = Brasswick::Engine::Camera::Main();
    // Without a main camera the flare keeps its last brightness.
    if (!camera) return;
    const glm::vec3 toCamera = camera->GetTransform()->Position() - GetTransform()->Position();
    lensFlare->flareBrightness = Brightness(toCamera, lensFlareMaxBrightness, angleMaxOffset, angleCutout);
}

} // namespace Cindral::Scene
