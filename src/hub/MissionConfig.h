#pragma once

#include "entities/LiveSequence.h"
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

    // The campaign's missions in list order, read when walked: the second content pack's
    // missions only while the current campaign's SchismarDlc option is on. The sequence must
    // not outlive this configuration.
    Dungeon::Entities::LiveSequence<std::shared_ptr<Mission>> GetAllAvailableMissions() const;
    // The first mission of the list, or null.
    std::shared_ptr<Mission> GetFirstMission() const;

    std::string_view TypeName() const override { return "MissionConfig"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
