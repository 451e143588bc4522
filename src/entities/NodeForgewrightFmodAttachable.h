#pragma once

#include "framework/sound/IFmodAttachable.h"

namespace Brasswick::Engine {
class Component;
}

namespace Cindral::Dungeon::Entities {

// The commander's sound side: what its sounds follow. It is a part of its own because the
// unit's GetPosition (the grid record's position, which a move sets to the destination at once)
// has the same signature as the sound side's, which must be where the body is on screen: the
// unit's transform, moving along the path.
class NodeForgewrightFmodAttachable : public Brasswick::Sound::IFmodAttachable {
public:
    explicit NodeForgewrightFmodAttachable(const Brasswick::Engine::Component* owner) : owner(owner) {}

    // The world position of the owner's transform; zero while it has none.
    glm::vec3 GetPosition() const override;

private:
    const Brasswick::Engine::Component* owner;
};

} // namespace Cindral::Dungeon::Entities
