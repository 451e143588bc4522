/*
 * Ties the drawing and camera-effect component types to the names they are registered under. It is
 * a single function that fills the caller's registry and keeps no state of its own.
 */
#include "platform/render/RenderComponents.h"

#include "platform/render/AmbientOcclusionEffect.h"
#include "platform/render/BloomEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/Decal.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/GBufferUtility.h"
#include "platform/render/PostProcessLayer.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/ScreenSpaceReflections.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace Brasswick::Engine {

// The template argument picks the C++ type and the string is a separate literal, so renaming a
// class leaves its registered name as it was, while editing the string changes the name content
// must use. For this function to offer another type, it needs that type's header above and a line
// here.
void RenderComponents::Register(ComponentRegistry& registry)
{
    registry.Register<Camera>("Camera");
    registry.Register<Light>("Light");
    registry.Register<MeshFilter>("MeshFilter");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<TrailRenderer>("TrailRenderer");
    registry.Register<Decal>("Decal");
    registry.Register<PostProcessVolume>("PostProcessVolume");
    // Camera image effects and the post-processing layer.
    registry.Register<PostProcessLayer>("PostProcessLayer");
    registry.Register<AmbientOcclusionEffect>("AmbientOcclusionEffect");
    registry.Register<BloomEffect>("BloomEffect");
    registry.Register<ScreenSpaceReflections>("ScreenSpaceReflections");
    registry.Register<GBufferUtility>("GBufferUtility");
}

} // namespace Brasswick::Engine
