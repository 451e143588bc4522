#pragma once

#include "saves/SaveData.h"

#include <memory>
#include <vector>

namespace Cindral::Hub {
class Canticle;
class Deployment;
class StatsContainer;
}

namespace Cindral::Saves {

class SaveDataStarholdBattle;
class SaveDataStarholdCanticles;
class SaveDataStarholdResources;
class SaveDataStarholdSettings;
class SaveDataStarholdStory;
class SaveDataStarholdTeam;
class SaveDataStarholdTech;

// The hub record of a campaign, saved as the slot's "Meta.sav": everything that outlives a
// mission. It owns its sub-records; a record fresh from construction has none (GetDefault
// gives them their defaults).
class SaveDataStarhold : public SaveData {
public:
    SaveDataStarhold();
    ~SaveDataStarhold() override;

    static std::shared_ptr<SaveDataStarhold> GetDefault();

    std::shared_ptr<SaveDataStarholdSettings> settings;
    std::shared_ptr<SaveDataStarholdCanticles> canticles;
    std::shared_ptr<SaveDataStarholdResources> resources;
    std::shared_ptr<SaveDataStarholdTech> tech;
    std::shared_ptr<SaveDataStarholdStory> story;
    std::shared_ptr<SaveDataStarholdTeam> team;
    std::shared_ptr<SaveDataStarholdBattle> battle;
    // The whole campaign's statistics.
    std::shared_ptr<Hub::StatsContainer> gameStats;
    // The runs of finished missions, oldest first.
    std::vector<std::shared_ptr<Hub::Deployment>> deployments;
    // The run in progress, or null.
    std::shared_ptr<Hub::Deployment> currentDeployment;

    // The campaign options, created with their defaults when missing. Every reader of the
    // options goes through here.
    SaveDataStarholdSettings& Settings();

    // Jumps the story past the tutorial (the player skipped it, or a test start).
    void SkipTutorial();

    // The canticles a deployment may take: those the campaign statistics unlock and that are
    // not owned, in configuration order, then the owned ones in the order gained. A new list.
    std::vector<std::shared_ptr<Hub::Canticle>> GetUnlockedCanticles() const;

    void SetDefaultValues() override;
    // The options (made when missing) first, then the sub-records in field order, the
    // statistics' tables last. A sub-record or the statistics missing from the file is made
    // with its defaults, with a warning.
    void DataLoaded() override;
    // A missing run list reads empty, with a warning; an empty entry of it is dropped.
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    // Unit records read from a file older than their attributes take the defaults of this
    // record's own options (the team's commanders and the troops of every run).
    void RestoreUnitAttributes();
};

} // namespace Cindral::Saves
