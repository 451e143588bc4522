#include "tools/ToolsContent.h"

#include "platform/scene/ComponentRegistry.h"
#include "tools/PreviewDisable.h"

namespace Cindral::Tools {

bool ToolsContent::RegisterComponents(Brasswick::Engine::ComponentRegistry& registry)
{
    return registry.Register<PreviewDisable>("PreviewDisable");
}

} // namespace Cindral::Tools
