#include "platform/render/MeshFilter.h"

#include "platform/core/Application.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/FieldReader.h"

namespace Brasswick::Engine {

std::shared_ptr<Mesh> MeshFilter::GetMesh()
{
    if (!ownCopy) {
        sharedMesh = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        ownCopy = true;
    }
    return sharedMesh;
}

void MeshFilter::LoadFields(const FieldReader& fields)
{
    if (fields.Has("model") && Application::Current()) {
        SetSharedMesh(Application::Current()->Render().Content().LoadModel(fields.GetString("model", "")));
    }
}

} // namespace Brasswick::Engine
