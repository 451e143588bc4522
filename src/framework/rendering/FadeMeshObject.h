#pragma once

#include "platform/render/Color32.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Brasswick::Engine {
class Mesh;
class Tween;
} // namespace Brasswick::Engine

namespace Brasswick::Rendering {

// Fades one mesh through the alpha of its vertex colours. Taking the mesh makes every vertex
// opaque white: its own colours are lost. Not copyable: the running tween points at it.
class FadeMeshObject {
public:
    explicit FadeMeshObject(std::shared_ptr<Engine::Mesh> mesh);
    ~FadeMeshObject();
    FadeMeshObject(const FadeMeshObject&) = delete;
    FadeMeshObject& operator=(const FadeMeshObject&) = delete;

    // Stops the running fade and tweens the alpha from where it is to `value` over the
    // duration, with the default ease. A mesh without vertices is left alone.
    void Fade(std::uint8_t value, float duration);

    std::uint8_t Alpha() const { return alpha; }
    const std::vector<Engine::Color32>& Colors() const { return colors; }
    const std::shared_ptr<Engine::Mesh>& GetMesh() const { return mesh; }

private:
    // One step: every vertex takes the first vertex's rgb and the current alpha.
    void ApplyAlpha();

    std::shared_ptr<Engine::Mesh> mesh;
    std::vector<Engine::Color32> colors;
    std::uint8_t alpha = 255;
    std::shared_ptr<Engine::Tween> twnAlpha;
};

} // namespace Brasswick::Rendering
