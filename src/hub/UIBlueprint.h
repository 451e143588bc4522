#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Cindral::Hub {

class Blueprint;

// A blueprint tile of the hub.
class UIBlueprint : public Brasswick::Engine::Component {
public:
    // The blueprint shown; null for an empty tile.
    std::shared_ptr<Hub::Blueprint> Blueprint;
    // Shows the tile as unlocked even when its blueprint is locked.
    bool forceUnlock = false;

    // Binds the tile to the blueprint (null: an empty tile).
    void Initialize(std::shared_ptr<Hub::Blueprint> blueprint);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Hub
