#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Scrollbar;
}

namespace Cindral::Hub {

class Blueprint;

// A blueprint tile of the hub.
class UIBlueprint : public Brasswick::Engine::Component {
public:
    // The blueprint shown; null for an empty tile.
    std::shared_ptr<Hub::Blueprint> Blueprint;
    // Shows the tile as unlocked even when its blueprint is locked.
    bool forceUnlock = false;
    // The scrollbar of the list the tile sits in: a scene path ("Root/Child"), optional.
    std::string scrollbar;

    // The scrollbar at that path, or null.
    Brasswick::Engine::Scrollbar* Scrollbar() const;

    // Binds the tile to the blueprint (null: an empty tile).
    void Initialize(std::shared_ptr<Hub::Blueprint> blueprint);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Hub
