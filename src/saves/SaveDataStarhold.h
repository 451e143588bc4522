#pragma once

#include "saves/SaveData.h"

#include <memory>

namespace Cindral::Saves {

class SaveDataStarholdSettings;
class SaveDataStarholdStory;
class SaveDataStarholdTech;

// The hub record of a campaign, saved as the slot's "Meta.sav". It owns its sub-records; a
// record fresh from construction has none (GetDefault gives them their defaults).
class SaveDataStarhold : public SaveData {
public:
    SaveDataStarhold();
    ~SaveDataStarhold() override;

    static std::shared_ptr<SaveDataStarhold> GetDefault();

    std::shared_ptr<SaveDataStarholdSettings> settings;
    std::shared_ptr<SaveDataStarholdTech> tech;
    std::shared_ptr<SaveDataStarholdStory> story;

    // The campaign options, created with their defaults when missing.
    SaveDataStarholdSettings& Settings();

    void SetDefaultValues() override;
    void DataLoaded() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
