#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::Saves {
class SaveDataStarholdStory;
}

namespace Cindral::Hub {

class Mission;

// A further condition for offering a mission; each kind of requirement is its own asset type
// and answers its own rule.
class MissionRequirement : public Brasswick::Engine::ContentAsset {
public:
    // Whether the requirement holds for that mission in that campaign's story.
    virtual bool IsRequirementMet(const Mission* mission, const Saves::SaveDataStarholdStory& story) const = 0;
};

} // namespace Cindral::Hub
