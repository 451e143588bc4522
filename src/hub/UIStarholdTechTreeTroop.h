#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Cindral::Hub {

class TroopBlueprint;

// A troop tile of the hub's technology tree.
class UIStarholdTechTreeTroop : public Brasswick::Engine::Component {
public:
    // The troop blueprint shown; null for an empty tile.
    std::shared_ptr<TroopBlueprint> troopBlueprint;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Hub
