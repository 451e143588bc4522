/*
 * Filters the object's tilt through two running averages and hands the result to a material each
 * frame. The state in `blend` and `a2` carries over between updates, so the order of the steps
 * matters. Once the object holds still, the output settles on the real tilt.
 */
#include "scene/LiquidShader.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "scene/DecorationFields.h"

#include <glm/vec4.hpp>

namespace Cindral::Scene {

void LiquidShader::Start()
{
    auto* renderer = GetGameObject()->GetComponent<Brasswick::Engine::Renderer>();
    if (renderer) fluid = renderer->GetMaterial();
    if (!fluid) DecorationFields::WarnMissing(*GetGameObject(), "LiquidShader", "renderer with a material");
}

void LiquidShader::Update()
{
    if (!fluid) return;
    rot = GetTransform()->EulerAngles();
    // Angles past 180 become negative, so 350 reads as -10. Otherwise a small rock through 0 would
    // look like a jump of almost 360 degrees to the averages.
    if (rot.x >= 180.0f) rot.x -= 360.0f;
    if (rot.z >= 180.0f) rot.z -= 360.0f;
    blend = blend * 0.8f + rot / 5.0f;
    a = rot - blend;
    // For a sudden tilt from 0 to 10, blend is 2, a is 8, a2 is 40 and the output 2; the next
    // frame gives 3.6, 6.4, 64 and -2.8, before it eventually climbs to 10.
    a2 = a2 * 0.8f + a * 5.0f;
    output = rot - a2 / 5.0f;
    fluid->SetVector("_Rotation", glm::vec4(output / 90.0f, 0.0f));
}

} // namespace Cindral::Scene
