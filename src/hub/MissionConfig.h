#pragma once

#include "platform/content/ContentAsset.h"

#include <memory>
#include <vector>

namespace Cindral::Hub {

class Mission;

// The ordered list of every mission of the campaigns, one per game.
class MissionConfig : public Brasswick::Engine::ContentAsset {
public:
    MissionConfig();
    ~MissionConfig() override;

    std::vector<std::shared_ptr<Mission>> missions;

    std::string_view TypeName() const override { return "MissionConfig"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
