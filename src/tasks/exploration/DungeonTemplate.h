#pragma once

#include "platform/content/ContentAsset.h"

#include <cstdint>
#include <memory>

namespace Cindral::Hub {
class Mission;
}

namespace Cindral::Dungeon::Exploration {

class TeamTest;

// A fixed start of a mission: the tutorial's map, or the developer start of an exploration
// scene opened directly.
class DungeonTemplate : public Brasswick::Engine::ContentAsset {
public:
    DungeonTemplate();
    ~DungeonTemplate() override;

    bool overrideSeed = false;
    std::int32_t seed = 0;
    std::shared_ptr<Hub::Mission> mission;
    // The gauge's starting value in a test start.
    std::int32_t awakeLevel = 0;
    std::shared_ptr<TeamTest> team;

    std::string_view TypeName() const override { return "DungeonTemplate"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
