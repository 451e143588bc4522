/*
 * Turns the mesh filters under its object into one fader per mesh and passes show and hide
 * requests on to all of them. Until Initialize has run there are no faders, so both requests do
 * nothing.
 */
#include "framework/rendering/FadeObject.h"

#include "framework/rendering/FadeMeshObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::Rendering {

FadeObject::FadeObject() = default;
FadeObject::~FadeObject() = default;

void FadeObject::Initialize()
{
    meshFilters.clear();
    // Destroying the old faders also kills their tweens.
    fadeMeshObjects.clear();
    hasObjects = false;
    const Engine::GameObject* object = GetGameObject();
    if (!object) return;
    for (Engine::MeshFilter* filter : object->GetComponentsInChildren<Engine::MeshFilter>(true)) meshFilters.emplace_back(filter);
    // Counts filters, not meshes: it is true even if the loop below skips every one.
    hasObjects = !meshFilters.empty();
    for (const auto& filter : meshFilters) {
        if (!filter->SharedMesh()) continue;
        // The fader overwrites vertex colours, which on the shared mesh would show on its other
        // users too.
        fadeMeshObjects.push_back(std::make_unique<FadeMeshObject>(filter->GetMesh()));
    }
}

void FadeObject::Fade(unsigned char value, float duration)
{
    for (const auto& mesh : fadeMeshObjects) mesh->Fade(value, duration);
}

void FadeObject::Show(float duration)
{
    Fade(255, duration);
}

void FadeObject::Hide(float duration)
{
    Fade(0, duration);
}

} // namespace Brasswick::Rendering
