#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::Hub {

// An upgrade of the ship bought in the hub's shop; compared by identity.
class ShipSkill : public Brasswick::Engine::ContentAsset {
public:
    std::string_view TypeName() const override { return "ShipSkill"; }
};

} // namespace Cindral::Hub
