#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/util/Color.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {

class Material;
class RenderTexture;
class Renderer;

// A named list of drawing commands a camera runs at one point of its rendering
// (Camera::AddCommandBuffer). The frame pipeline draws each DrawRenderer entry into the
// camera's view (the renderer's piece of that sub-mesh, in the given material) and records
// every entry in the view (DrawList::View::commands).
class CommandBuffer {
public:
    // More commands than this between two Clear calls are dropped with one warning.
    static constexpr std::size_t kMaxCommands = 1u << 16;

    struct Command {
        enum class Type { SetRenderTarget, ClearRenderTarget, DrawRenderer };
        Type type = Type::DrawRenderer;
        std::shared_ptr<RenderTexture> target;
        bool clearDepth = false;
        bool clearColor = false;
        Color color{0, 0, 0, 0};
        ObjectRef<Renderer> renderer;  // reads null once the renderer is destroyed: skipped
        std::shared_ptr<Material> material;
        int subMesh = 0;
    };

    explicit CommandBuffer(std::string name = "") : name(std::move(name)) {}

    std::string name;

    void SetRenderTarget(std::shared_ptr<RenderTexture> target);
    void ClearRenderTarget(bool depth, bool color, const Color& background);
    void DrawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int subMesh = 0);
    void Clear() { commands.clear(); }
    const std::vector<Command>& Commands() const { return commands; }

private:
    bool Push(Command command);

    std::vector<Command> commands;
    bool warned = false;
};

} // namespace Brasswick::Engine
