/*
 * Records drawing commands in call order for a camera to run later; nothing is drawn here. Each
 * recording method fills in the fields its command type uses, leaves the others at their defaults
 * and hands the command to Push, which enforces the size limit.
 */
#include "platform/render/CommandBuffer.h"

#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"

namespace Brasswick::Engine {

// With 65536 commands held, the next is refused and false returned; the recording methods ignore
// that result. Clear empties the list but leaves `warned` set, so a buffer warns once in its
// lifetime.
bool CommandBuffer::Push(Command command)
{
    if (commands.size() >= kMaxCommands) {
        if (!warned) Log::Warning("Command buffer '" + name + "': more than 65536 commands; the rest are dropped");
        warned = true;
        return false;
    }
    commands.push_back(std::move(command));
    return true;
}

void CommandBuffer::SetRenderTarget(std::shared_ptr<RenderTexture> target)
{
    Command command;
    command.type = Command::Type::SetRenderTarget;
    command.target = std::move(target);
    Push(std::move(command));
}

void CommandBuffer::ClearRenderTarget(bool depth, bool color, const Color& background)
{
    Command command;
    command.type = Command::Type::ClearRenderTarget;
    command.clearDepth = depth;
    command.clearColor = color;
    command.color = background;
    Push(std::move(command));
}

void CommandBuffer::DrawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int subMesh)
{
    // A null renderer records nothing and uses up none of the limit.
    if (!renderer) return;
    Command command;
    command.type = Command::Type::DrawRenderer;
    command.renderer = renderer;
    command.material = std::move(material);
    command.subMesh = subMesh;
    Push(std::move(command));
}

} // namespace Brasswick::Engine
