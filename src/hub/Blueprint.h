#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::Hub {

// An equipment blueprint the hub's workshop can unlock; compared by identity.
class Blueprint : public Brasswick::Engine::ContentAsset {
public:
    std::string_view TypeName() const override { return "Blueprint"; }

    // Whether the current campaign's technology record holds it; false outside a campaign.
    bool IsUnlocked() const;
};

} // namespace Cindral::Hub
