/*
 * Switches a camera's shader replacement on and off by writing two strings on the camera: OnEnable
 * sets shader and tag together, OnDisable clears both. The camera is looked up each time and not
 * kept.
 */
#include "scene/ReplacementShader.h"

#include "platform/render/Camera.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "scene/DecorationFields.h"

namespace Cindral::Scene {

void ReplacementShader::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    replacementShader = fields.GetString("replacementShader", replacementShader);
}

void ReplacementShader::OnEnable()
{
    auto* camera = GetGameObject()->GetComponent<Brasswick::Engine::Camera>();
    if (!camera) {
        DecorationFields::WarnMissing(*GetGameObject(), "Scene.ReplacementShader", "camera");
        return;
    }
    // With no shader named, the camera's fields are left untouched, so a tag is never set without
    // a shader.
    if (replacementShader.empty()) return;
    camera->replacementShader = replacementShader;
    camera->replacementTag = kTag;
}

void ReplacementShader::OnDisable()
{
    auto* camera = GetGameObject()->GetComponent<Brasswick::Engine::Camera>();
    if (!camera) return;
    camera->replacementShader.clear();
    camera->replacementTag.clear();
}

} // namespace Cindral::Scene
