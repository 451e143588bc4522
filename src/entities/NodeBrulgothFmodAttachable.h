#pragma once

#include "framework/sound/IFmodAttachable.h"

namespace Brasswick::Engine {
class Component;
}

namespace Cindral::Dungeon::Entities {

// The heavy servant's sound side: what its move loop follows. A part of its own because the
// unit's GetPosition (its grid record's, which a move sets to the destination at once) has the
// same signature, while the loop must stay on the body as it moves along its path.
class NodeBrulgothFmodAttachable : public Brasswick::Sound::IFmodAttachable {
public:
    explicit NodeBrulgothFmodAttachable(const Brasswick::Engine::Component* owner) : owner(owner) {}

    // The world position of the owner's transform; zero while it has none.
    glm::vec3 GetPosition() const override;

private:
    const Brasswick::Engine::Component* owner;
};

} // namespace Cindral::Dungeon::Entities
