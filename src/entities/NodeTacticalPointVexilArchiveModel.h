#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Brasswick::Engine {
class Material;
}

namespace Cindral::Dungeon::Entities {

// The visual model of a cognition store: the store material's emission.
class NodeTacticalPointVexilArchiveModel : public Brasswick::Engine::Component {
public:
    NodeTacticalPointVexilArchiveModel();
    ~NodeTacticalPointVexilArchiveModel() override;

    // The store's material; null for none.
    std::shared_ptr<Brasswick::Engine::Material> material;

    // The store lights up: "_EmissionIntensity" 1 on its material when it has one.
    void Enable();
    // The store goes dark: "_EmissionIntensity" 0 on its material when it has one.
    void Disable();
};

} // namespace Cindral::Dungeon::Entities
