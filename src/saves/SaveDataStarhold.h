#pragma once

#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdTech.h"

#include <memory>

namespace Cindral::Saves {

// The hub record of a campaign.
class SaveDataStarhold {
public:
    SaveDataStarholdTech tech;

    // Created with its defaults when missing.
    SaveDataStarholdSettings& Settings()
    {
        if (!settings) settings = std::make_unique<SaveDataStarholdSettings>();
        return *settings;
    }

private:
    std::unique_ptr<SaveDataStarholdSettings> settings;
};

} // namespace Cindral::Saves
