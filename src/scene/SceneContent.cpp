#include "scene/SceneContent.h"

#include "platform/content/ContentRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "scene/FmodEventLoop.h"
#include "scene/FmodEventPlay.h"
#include "scene/FmodForgewrightSoundObject.h"

namespace Cindral::Scene {

bool SceneContent::Register(Brasswick::Engine::ContentRegistry& registry)
{
    return registry.RegisterType<FmodForgewrightSoundObject>("FmodForgewrightSoundObject");
}

bool SceneContent::RegisterComponents(Brasswick::Engine::ComponentRegistry& registry)
{
    bool ok = registry.Register<FmodEventPlay>("FmodEventPlay");
    ok = registry.Register<FmodEventLoop>("FmodEventLoop") && ok;
    return ok;
}

} // namespace Cindral::Scene
