#pragma once

#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include "config/GameConfigKeyBinding.h"
#include "config/GameConfigSettings.h"
#include "framework/Platform/IPlatform.h"
#include "framework/Platform/Platform.h"
#include "platform/core/Application.h"
#include "platform/core/FileSystem.h"
#include "platform/settings/KeyValueStore.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/window/QualitySettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The platform service as the settings and the boot reach it: every analytics switch is noted,
// the frame calls counted, and the device language is the spy's.
class SpyPlatform : public Brasswick::Platform::IPlatform {
public:
    std::vector<bool> analytics;
    std::function<void()> onAnalytics;
    int updates = 0;
    int destroys = 0;
    Brasswick::Engine::SystemLanguage language = Brasswick::Engine::SystemLanguage::German;

    void Initialize(std::shared_ptr<Brasswick::Platform::IPlatformConfig>) override {}
    void Update() override { ++updates; }
    void OnDestroy() override { ++destroys; }
    Brasswick::Engine::SystemLanguage GetLanguage() override { return language; }
    std::string GetUserName() override { return {}; }
    void OpenAchievementsWindow(std::function<void()>) override {}
    void SetAchievementUnlockConstraint(std::function<bool()>) override {}
    void ResetAllAchievements() override {}
    void ResetAchievement(const Brasswick::Platform::PlatformAchievement&) override {}
    void UnlockAchievement(const Brasswick::Platform::PlatformAchievement&) override {}
    void RefreshAchievement(const Brasswick::Platform::PlatformAchievement&) override {}
    void AnalyticsEnabled(bool value) override
    {
        analytics.push_back(value);
        if (onAnalytics) onAnalytics();
    }
    void AnalyticsGameStart() override {}
    void AnalyticsGameOver(const std::string&) override {}
    void AnalyticsLevelStart(const std::string&, const Brasswick::Engine::AnalyticsEventData&) override {}
    void AnalyticsLevelUp(const std::string&, const Brasswick::Engine::AnalyticsEventData&) override {}
    void AnalyticsLevelComplete(const std::string&, const Brasswick::Engine::AnalyticsEventData&) override {}
    void AnalyticsLevelFail(const std::string&, const Brasswick::Engine::AnalyticsEventData&) override {}
    void AnalyticsCutsceneSkip(const std::string&) override {}
    void AnalyticsTutorialSkip(const std::string&) override {}
    std::string ToString() const override { return "SpyPlatform"; }
};

// A fresh install: the settings store in a temporary data folder, no cached bindings, the
// engine's quality at its start values, the spy as platform service and a headless
// application with the recording audio backend.
class SettingsFixture : public ::testing::Test {
protected:
    SettingsFixture()
    {
        using namespace Brasswick::Engine;
        PlayerPrefs::ResetForTests();
        PlayerPrefs::SetFolderForTests(folder.Path());
        Cindral::Boot::GameConfigKeyBinding::ClearCacheForTests();
        Cindral::Boot::GameConfigSettings::ClearWarningsForTests();
        QualitySettings::Reset();
        Brasswick::Platform::Platform::ResetForTests();
        Brasswick::Platform::Platform::Initialize(platform, nullptr);
        app = std::make_unique<Application>(SceneTests::ContentDir());
    }
    ~SettingsFixture() override
    {
        app.reset();
        Cindral::Boot::GameConfigSettings::OnSettingsApplied.Clear();
        Brasswick::Platform::Platform::ResetForTests();
        Brasswick::Engine::QualitySettings::Reset();
        Cindral::Boot::GameConfigKeyBinding::ClearCacheForTests();
        Brasswick::Engine::PlayerPrefs::ResetForTests();
    }

    std::filesystem::path SettingsFile() const { return folder.Path() / Brasswick::Engine::PlayerPrefs::FileName; }
    // The settings file as on disk (empty when there is none).
    std::string OnDisk() const
    {
        const auto read = Brasswick::Engine::FileSystem::ReadFile(SettingsFile(), 1 << 20);
        return read ? read.text : std::string();
    }
    // What another run would read from disk.
    std::unique_ptr<Brasswick::Engine::KeyValueStore> Reopened() const
    {
        return std::make_unique<Brasswick::Engine::KeyValueStore>(SettingsFile());
    }
    // A settings file left by an earlier run (the store is opened after it).
    void WriteSettingsFile(const std::string& text) const
    {
        ASSERT_TRUE(Brasswick::Engine::FileSystem::WriteFileAtomic(SettingsFile(), text));
        Brasswick::Engine::PlayerPrefs::SetFolderForTests(folder.Path());
    }
    static Brasswick::Engine::KeyValueStore& Store() { return Brasswick::Engine::PlayerPrefs::Store(); }
    static std::size_t Saves() { return Brasswick::Engine::PlayerPrefs::SaveCount(); }

    LogCapture log;
    TemporaryFolder folder;
    std::shared_ptr<SpyPlatform> platform = std::make_shared<SpyPlatform>();
    std::unique_ptr<Brasswick::Engine::Application> app;
};
