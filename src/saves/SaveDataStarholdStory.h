#pragma once

#include "saves/SaveData.h"

#include <memory>

namespace Cindral::Saves {

// The campaign's story record; here only the overall awakening countdown the slot info shows.
class SaveDataStarholdStory : public SaveData {
public:
    static std::shared_ptr<SaveDataStarholdStory> GetDefault();

    int overallVexilCountdown = 0;

    // The countdown held to its campaign bounds whatever the awakening option, for the readers
    // that use it as a percentage.
    int GetClampedOverallVexilCountdown() const;

    void SetDefaultValues() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
