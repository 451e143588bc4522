#pragma once

#include "framework/Delegates/Event.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Effects {

// One visual effect on its scene object: placed, then played. Here its placement and whether
// and how often it was played; what it draws comes with the effects' own content.
class VFX : public Brasswick::Engine::Component {
public:
    // At the position (world or local), facing the direction when it is not zero.
    void SetPosition(glm::vec3 position, glm::vec3 direction, bool worldSpace);
    virtual void Play();
    // Raises OnVFXDestroyed, then destroys the effect's scene object.
    void Destroy();
    // Stops playing and the particle systems on its object and below stop emitting; a delay
    // of 0 then destroys the effect at once, a positive one after that many seconds, and a
    // negative one keeps it for a later Play.
    void Stop(float delay);

    Brasswick::Delegates::Event<> OnVFXDestroyed;

    bool IsPlaying() const { return playing; }
    int PlayCount() const { return plays; }

private:
    bool playing = false;
    int plays = 0;
};

} // namespace Cindral::Dungeon::Effects
