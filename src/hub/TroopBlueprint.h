#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::Hub {

// A troop the hub's technology tree can unlock; compared by identity.
class TroopBlueprint : public Brasswick::Engine::ContentAsset {
public:
    std::string_view TypeName() const override { return "TroopBlueprint"; }
};

} // namespace Cindral::Hub
