/*
 * Stores the renderer twice, as a reference for drawing and as a plain key for comparison, and
 * leaves any owner not passed in null.
 */
#include "framework/rendering/occluders/OccludeRenderable.h"

#include "platform/render/Renderer.h"

namespace Brasswick::Rendering {

// With neither owner set, OccluderEffect::Add puts the entry in no set.
OccludeRenderable::OccludeRenderable(Engine::Renderer* renderer) : renderer(renderer), rendererKey(renderer) {}

OccludeRenderable::OccludeRenderable(Engine::Renderer* renderer, Occluder* occluder)
    : renderer(renderer), rendererKey(renderer), occluder(occluder)
{
}

OccludeRenderable::OccludeRenderable(Engine::Renderer* renderer, OccludedObject* occludedObject)
    : renderer(renderer), rendererKey(renderer), occludedObject(occludedObject)
{
}

} // namespace Brasswick::Rendering
