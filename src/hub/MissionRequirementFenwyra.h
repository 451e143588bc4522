#pragma once

#include "hub/MissionRequirement.h"

namespace Cindral::Hub {

// Met once more than two missions of the mission's tileset are done, whatever their result.
class MissionRequirementFenwyra : public MissionRequirement {
public:
    static constexpr int MISSIONS_DONE_NEEDED = 3;

    std::string_view TypeName() const override { return "MissionRequirementFenwyra"; }
    bool IsRequirementMet(const Mission* mission, const Saves::SaveDataStarholdStory& story) const override;
};

} // namespace Cindral::Hub
