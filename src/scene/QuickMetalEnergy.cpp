/*
 * Runs a small state machine in Update on two countdowns and publishes the result as shader
 * globals. While nextDelay runs, the pulse is written; then waitDuration counts down the rest;
 * when both are spent, a new wave is drawn. Both start at 0, so the first wave is set up on the
 * first update.
 */
#include "scene/QuickMetalEnergy.h"

#include "platform/core/PresentationRandom.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Bounds.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/GameObject.h"
#include "scene/DecorationFields.h"

#include <glm/vec4.hpp>

#include <cmath>

namespace Cindral::Scene {

using Random = Brasswick::Engine::PresentationRandom;
using Brasswick::Engine::ShaderGlobals;

void QuickMetalEnergy::Start()
{
    area = GetGameObject()->GetComponent<Brasswick::Engine::Collider>();
    if (!area) DecorationFields::WarnMissing(*GetGameObject(), "QuickMetalEnergy", "collider");
}

void QuickMetalEnergy::Update()
{
    if (!area) return;
    const float dt = Brasswick::Engine::Time::DeltaTime();
    if (nextDelay > 0.0f) {
        constexpr float kPi = 3.14159265358979f;
        // Half a sine over the wave: with duration 6 and nextDelay 4.5, a quarter has passed and
        // the value is sin(pi/4), about 0.71. The division is reached only after duration has been
        // set to at least 3.
        ShaderGlobals::SetGlobalFloat("QuickMetalDuration", std::sin((duration - nextDelay) / duration * kPi));
        nextDelay -= dt;
    } else if (waitDuration > 0.0f) {
        waitDuration -= dt;
    } else {
        const Brasswick::Engine::Bounds bounds = area->GetBounds();
        const glm::vec3 min = bounds.center - bounds.extents;
        const glm::vec3 max = bounds.center + bounds.extents;
        // The second component holds the world z, as the point lies on the floor plane.
        randomPoint = {Random::Range(min.x, max.x), Random::Range(min.z, max.z)};
        ShaderGlobals::SetGlobalVector("QuickMetalEnergy", glm::vec4(randomPoint.x, randomPoint.y, 0.0f, 0.0f));
        ShaderGlobals::SetGlobalFloat("QuickMetalRadius", static_cast<float>(Random::Range(6, 12)));
        duration = Random::Range(3.0f, 8.0f);
        nextDelay = duration;
        waitDuration = Random::Range(3.0f, 8.0f);
    }
}

} // namespace Cindral::Scene
