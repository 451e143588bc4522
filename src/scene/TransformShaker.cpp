/*
 * Adds noise from two shakers to an object's local pose. Awake stores that pose, Update advances
 * both shakers by the frame time and writes pose plus noise, and Reshake resets the shakers but
 * not the pose. Offsets never pile up, because each frame starts from the stored pose; a local
 * position or rotation set elsewhere is overwritten.
 */
#include "scene/TransformShaker.h"

#include "platform/core/Time.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Transform.h"

namespace Cindral::Scene {

namespace {

Brasswick::Engine::NoiseShaker ReadShaker(const Brasswick::Engine::FieldReader& fields, const char* name,
                                          float seed)
{
    const std::optional<Brasswick::Engine::FieldReader> shaker = fields.Nested(name);
    // Without the nested field the amount is zero on all axes.
    if (!shaker) return Brasswick::Engine::NoiseShaker(1.0f, glm::vec3(0.0f), 1, seed);
    return Brasswick::Engine::NoiseShaker(shaker->GetFloat("frequency", 1.0f),
                                          shaker->GetVec3("amount", glm::vec3(0.0f)),
                                          shaker->GetInt("octaves", 1), seed);
}

} // namespace

void TransformShaker::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    position = ReadShaker(fields, "position", 0.0f);
    rotation = ReadShaker(fields, "rotation", 17.0f);
}

void TransformShaker::Awake()
{
    initialPosition = GetTransform()->LocalPosition();
    initialRotation = GetTransform()->LocalRotation();
}

void TransformShaker::Update()
{
    const float dt = Brasswick::Engine::Time::DeltaTime();
    position.Advance(dt);
    rotation.Advance(dt);
    GetTransform()->SetLocalPosition(initialPosition + position.Offset());
    // Multiplied on the right, so the noise turns about the object's own axes, not its parent's.
    GetTransform()->SetLocalRotation(initialRotation * rotation.YawPitchRotation());
}

void TransformShaker::Reshake()
{
    position.Reset();
    rotation.Reset();
}

} // namespace Cindral::Scene
