#pragma once

// A campaign in progress, as the hub and the missions see it: the save store's set-up (a
// temporary data folder, the shipped content, a save database), the content, story and mission
// registries in a scene, a current save state with a default hub record, and a platform
// service that notes every achievement unlocked.

#include "SaveStoreFixture.h"
#include "boot/SettingsFixture.h"

#include "saves/GameplayConfig.h"
#include "entities/CindralLibrary.h"
#include "entities/StoryLibrary.h"
#include "framework/Platform/Platform.h"
#include "framework/Platform/PlatformAchievement.h"
#include "hub/Mission.h"
#include "hub/MissionConfig.h"
#include "hub/MissionLibrary.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace SaveTests {

// The platform service, noting the store id of every achievement unlocked.
class AchievementSpy : public SpyPlatform {
public:
    std::vector<std::string> unlocked;
    void UnlockAchievement(const Brasswick::Platform::PlatformAchievement& achievement) override
    {
        unlocked.push_back(achievement.steamId);
    }
};

class CampaignTest : public SaveStoreTest {
protected:
    using CindralLibrary = Cindral::Dungeon::Entities::CindralLibrary;
    using StoryLibrary = Cindral::Dungeon::Entities::StoryLibrary;
    using MissionLibrary = Cindral::Hub::MissionLibrary;

    CampaignTest()
    {
        Brasswick::Platform::Platform::ResetForTests();
        Brasswick::Platform::Platform::Initialize(platform, nullptr);
        app = std::make_unique<Brasswick::Engine::Application>(SceneTests::ContentDir());
        Brasswick::Engine::Scene* scene = app->Scenes().CreateScene("Config");
        cindral = scene->CreateGameObject("CindralLibrary")->AddComponent<CindralLibrary>();
        story = scene->CreateGameObject("StoryLibrary")->AddComponent<StoryLibrary>();
        missions = scene->CreateGameObject("MissionLibrary")->AddComponent<MissionLibrary>();
        cindral->gameplayConfig = content.Named<Cindral::Boot::GameplayConfig>("GameplayConfig_Default");
        missions->missions = content.Named<Cindral::Hub::MissionConfig>("MissionConfig_Campaign");
        story->lordVelkhorMission = content.Named<Cindral::Hub::Mission>("Mission_Velkhor_Final");
        campaign = SaveState::Create(0, TYPE::NORMAL);
        SaveManager::Set(campaign);
    }
    ~CampaignTest() override
    {
        SaveManager::Unload();
        app.reset();
        Brasswick::Platform::Platform::ResetForTests();
    }

    Cindral::Saves::SaveDataStarhold& Hub() { return *campaign->dataStarhold; }

    // Every shipped asset of that type goes into the save database (rebuilt), so records that
    // refer to them can be written.
    template <class T>
    void RegisterAllOf()
    {
        for (const auto& asset : content.registry.AllOfType(T().TypeName())) {
            bool listed = false;
            for (const auto& ref : database.refObjects) listed = listed || ref->refObj == asset;
            if (!listed) Register(asset);
        }
        database.BuildDataBase();
    }

    // Writes the current campaign into its slot and reads it back as the current campaign.
    std::shared_ptr<SaveState> SaveAndLoad()
    {
        SaveResult result;
        SaveManager::Save(campaign, TYPE::NORMAL, result);
        EXPECT_TRUE(result.Succeeded()) << result.error;
        const int index = campaign->data.index;
        SaveManager::Load(index, result);
        EXPECT_TRUE(result.Succeeded()) << result.error;
        if (result.Succeeded()) campaign = SaveManager::Get(index);
        return campaign;
    }

    // The current campaign's hub record file.
    std::filesystem::path MetaFile() const { return Slot(std::to_string(campaign->data.index)) / "Meta.sav"; }

    // Saves the campaign, then rewrites its hub record file through `edit`.
    void SaveAndEdit(const std::function<void(nlohmann::json& hub)>& edit)
    {
        SaveOk(campaign, TYPE::NORMAL);
        nlohmann::json hub = nlohmann::json::parse(ReadText(MetaFile()));
        edit(hub);
        WriteText(MetaFile(), hub.dump());
    }

    // Reads the campaign's slot back; a campaign that loads becomes the current one.
    SaveResult Load()
    {
        SaveResult result;
        SaveManager::Load(campaign->data.index, result);
        if (result.Succeeded()) campaign = SaveManager::Get(campaign->data.index);
        return result;
    }

    std::shared_ptr<AchievementSpy> platform = std::make_shared<AchievementSpy>();
    std::unique_ptr<Brasswick::Engine::Application> app;
    CindralLibrary* cindral = nullptr;
    StoryLibrary* story = nullptr;
    MissionLibrary* missions = nullptr;
    std::shared_ptr<SaveState> campaign;
};

} // namespace SaveTests
