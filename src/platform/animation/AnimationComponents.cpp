/*
 * Ties each component name used in content to the class that is created for it. The strings are
 * lookup keys, so changing one breaks the scenes and templates that still spell it the old way.
 */
#include "platform/animation/AnimationComponents.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/SignalReceiver.h"
#include "platform/video/VideoPlayer.h"

namespace Brasswick::Engine {

void AnimationComponents::Register(ComponentRegistry& registry)
{
    registry.Register<Animator>("Animator");
    registry.Register<ClipPlayer>("ClipPlayer");
    registry.Register<PlayableDirector>("PlayableDirector");
    registry.Register<SignalReceiver>("SignalReceiver");
    registry.Register<VideoPlayer>("VideoPlayer");
}

} // namespace Brasswick::Engine
