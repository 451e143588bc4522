#pragma once

namespace Brasswick::Engine {

class ComponentRegistry;

// Registers the animation-side scene components under their class names, so scenes and
// templates can name them: "Animator", "ClipPlayer", "PlayableDirector", "SignalReceiver",
// "VideoPlayer".
// The application does it when it is made.
class AnimationComponents {
public:
    static void Register(ComponentRegistry& registry);
};

} // namespace Brasswick::Engine
