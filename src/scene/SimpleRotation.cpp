#include "scene/SimpleRotation.h"

#include "platform/core/Time.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace Cindral::Scene {

void SimpleRotation::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    angularVelocity = fields.GetFloat("angularVelocity", angularVelocity);
}

void SimpleRotation::Update()
{
    const float degrees = angularVelocity * Brasswick::Engine::Time::DeltaTime();
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
    GetTransform()->SetLocalRotation(turn * GetTransform()->LocalRotation());
}

} // namespace Cindral::Scene
