/*
 * Takes the line renderer's materials once in Awake and writes the scale into that same list on
 * each update. Materials given to the renderer later are therefore not fed.
 */
#include "framework/rendering/LineRendererSendScaleToShader.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Brasswick::Rendering {

void LineRendererSendScaleToShader::LoadFields(const Engine::FieldReader& fields)
{
    shaderPropertyName = fields.GetString("shaderPropertyName", shaderPropertyName);
}

void LineRendererSendScaleToShader::Awake()
{
    line = GetGameObject()->GetComponent<Engine::LineRenderer>();
    // Without a line renderer the list stays empty, and Update and OnDestroy have nothing to do.
    if (Engine::LineRenderer* renderer = line.Get()) materials = renderer->Materials();
}

void LineRendererSendScaleToShader::Update()
{
    const float scale = GetTransform()->LossyScale().z;
    for (const auto& material : materials) {
        if (material) material->SetFloat(shaderPropertyName, scale);
    }
}

void LineRendererSendScaleToShader::OnDestroy()
{
    Engine::LineRenderer* renderer = line.Get();
    if (!renderer || materials.empty()) return;
    // The renderer drops its references first, then the list drops the ones held here.
    renderer->SetSharedMaterials({});
    materials.clear();
}

} // namespace Brasswick::Rendering
