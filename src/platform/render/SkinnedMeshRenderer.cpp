/*
 * Loads the fields of the base mesh renderer, then the mesh named by "model"; without that field
 * or a running application, `sharedMesh` keeps what it held.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/core/Application.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/FieldReader.h"

namespace Brasswick::Engine {

void SkinnedMeshRenderer::LoadFields(const FieldReader& fields)
{
    MeshRenderer::LoadFields(fields);
    if (fields.Has("model") && Application::Current()) {
        sharedMesh = Application::Current()->Render().Content().LoadModel(fields.GetString("model", ""));
    }
}

} // namespace Brasswick::Engine
