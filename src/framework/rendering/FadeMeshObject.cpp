/*
 * Runs a fade as a tween over one alpha value that each step writes into the mesh's vertex
 * colours. The constructor fills the colour list that later steps reuse. A new fade replaces the
 * running one, so a single tween at a time drives the alpha.
 */
#include "framework/rendering/FadeMeshObject.h"

#include "platform/render/Mesh.h"
#include "platform/tweens/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Rendering {

FadeMeshObject::FadeMeshObject(std::shared_ptr<Engine::Mesh> target) : mesh(std::move(target)), twnAlpha(Engine::Tweens::Empty())
{
    if (!mesh) return;
    mesh->SetColors32(std::vector<Engine::Color32>(mesh->VertexCount(), Engine::Color32{255, 255, 255, 255}));
    // Stays empty for a mesh without vertices, which turns ApplyAlpha into a no-op.
    colors = mesh->Colors32();
    mesh->MarkDynamic();
}

FadeMeshObject::~FadeMeshObject()
{
    // The tween's setter points here.
    twnAlpha->Kill();
}

void FadeMeshObject::Fade(std::uint8_t value, float duration)
{
    twnAlpha->Kill();
    twnAlpha = Engine::Tweens::To<float>(
        [this] { return static_cast<float>(alpha); },
        [this](const float& step) {
            // The narrowing cast needs a value in range: unclamped, a step of -3 would wrap to
            // 253. Rounding takes 127.6 to 128.
            alpha = static_cast<std::uint8_t>(std::lround(std::clamp(step, 0.0f, 255.0f)));
            ApplyAlpha();
        },
        static_cast<float>(value), duration);
}

void FadeMeshObject::ApplyAlpha()
{
    // Without vertices there is no first colour to read.
    if (colors.empty() || !mesh) return;
    Engine::Color32 color = colors.front();
    color.a = alpha;
    std::fill(colors.begin(), colors.end(), color);
    mesh->SetColors32(colors);
}

} // namespace Brasswick::Rendering
