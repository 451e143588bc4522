#include "tools/ToolsContent.h"

#include "platform/scene/ComponentRegistry.h"
#include "tools/AnimViewer.h"
#include "tools/AnimViewerEntity.h"
#include "tools/AnimViewerEventListener.h"
#include "tools/AnimatorInitializer.h"
#include "tools/PreviewDisable.h"

namespace Cindral::Tools {

bool ToolsContent::RegisterComponents(Brasswick::Engine::ComponentRegistry& registry)
{
    // The animation viewer and the parts its models carry.
    if (!registry.Register<AnimViewer>("AnimViewer")) return false;
    if (!registry.Register<AnimViewerEntity>("AnimViewerEntity")) return false;
    if (!registry.Register<AnimViewerEventListener>("AnimViewerEventListener")) return false;
    if (!registry.Register<AnimatorInitializer>("AnimatorInitializer")) return false;
    return registry.Register<PreviewDisable>("PreviewDisable");
}

} // namespace Cindral::Tools
