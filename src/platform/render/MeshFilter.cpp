/*
 * Holds a mesh that other objects may share, and splits off a private copy on the first GetMesh so
 * that edits stay with this object. Setting a shared mesh again, also by loading or copying
 * fields, ends that ownership, and the next GetMesh copies anew.
 */
#include "platform/render/MeshFilter.h"

#include "platform/core/Application.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/FieldReader.h"

#include <typeinfo>

namespace Brasswick::Engine {

std::shared_ptr<Mesh> MeshFilter::GetMesh()
{
    if (!ownCopy) {
        // With no mesh set, an empty one is made, so callers never get null.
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

// Only this exact type: a derived filter may read more fields.
bool MeshFilter::CopiesLoadedFields() const { return typeid(*this) == typeid(MeshFilter); }

void MeshFilter::CopyLoadedFields(const Component& loaded)
{
    SetSharedMesh(static_cast<const MeshFilter&>(loaded).sharedMesh);
}

} // namespace Brasswick::Engine
