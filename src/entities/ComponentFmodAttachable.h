#pragma once

#include "framework/sound/IFmodAttachable.h"

namespace Brasswick::Engine {
class Component;
}

namespace Cindral::Dungeon::Entities {

// The sound side of a unit: what its loops follow, the world position of its component's
// transform. A part of its own because a unit's GetPosition (its grid record's, which a move sets
// to the destination at once, or the followed node's for the drone) has the same signature, while
// the loop must stay on the body as it moves.
class ComponentFmodAttachable : public Brasswick::Sound::IFmodAttachable {
public:
    explicit ComponentFmodAttachable(const Brasswick::Engine::Component* owner) : owner(owner) {}

    // The world position of the owner's transform; zero while it has none.
    glm::vec3 GetPosition() const override;
    // The owner's per-frame body: raises OnUpdate with the frame's delta time, only while a
    // sound listens.
    void RaiseOnUpdate();

private:
    const Brasswick::Engine::Component* owner;
};

} // namespace Cindral::Dungeon::Entities
