/*
 * Copies a shader name from the content fields to the object's camera when the component is
 * enabled. LoadFields has to run before OnEnable for the content's value to reach the camera;
 * without a camera nothing changes.
 */
#include "framework/rendering/ReplacementShader.h"

#include "platform/render/Camera.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::Rendering {

void ReplacementShader::LoadFields(const Engine::FieldReader& fields)
{
    remplacementShader = fields.GetString("remplacementShader", remplacementShader);
}

void ReplacementShader::OnEnable()
{
    Engine::Camera* camera = GetGameObject()->GetComponent<Engine::Camera>();
    if (!camera) return;
    // An empty tag: every object is drawn with it.
    camera->replacementShader = remplacementShader;
    camera->replacementTag.clear();
}

} // namespace Brasswick::Rendering
