#pragma once

#include <memory>

namespace Brasswick::Engine {
class GameObject;
}
namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Scene {

// How the planet view of the introduction screens opens: the rotator shows and grows from
// nothing to its size in 2 s (in-out sine) after 0.5 s; then the effects show, the map loop
// starts (fading in over `loopFade` seconds) and the portal cards show and slide up their local y
// from -5 to -2 in 0.5 s (out-expo). A missing effects, loop or cards object is left out.
class PlanetViewOpening {
public:
    static void Start(Brasswick::Engine::GameObject& rotator, Brasswick::Engine::GameObject* fxs,
                      Brasswick::Engine::GameObject* portalCards,
                      std::shared_ptr<Brasswick::Sound::FmodEventInstance> loop, float loopFade);
};

} // namespace Cindral::Scene
