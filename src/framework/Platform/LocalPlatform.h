#pragma once

#include "framework/Platform/BasePlatform.h"
#include "framework/Platform/ILocalPlatformConfig.h"

#include <memory>

namespace Brasswick::Engine {
class Analytics;
class IStoreGameService;
} // namespace Brasswick::Engine

namespace Brasswick::Platform {

// The service on this machine. Initialize starts the platform's local store service on the
// configured data folder (achievements.json) and signs the local user in at once; analytics
// go to analytics.jsonl there, only while enabled. Nothing leaves the machine.
//
// Without a configuration it throws (the platform logs it): the store stub then answers, so
// nobody is signed in and every unlock is dropped, and analytics write nothing.
class LocalPlatform : public BasePlatform<ILocalPlatformConfig> {
public:
    LocalPlatform();
    // Uses the given store service (it must outlive this) instead of starting the local one.
    explicit LocalPlatform(Engine::IStoreGameService& store);
    ~LocalPlatform() override;

    using BasePlatform::Initialize;

    void Update() override {}
    void OnDestroy() override {}
    Engine::SystemLanguage GetLanguage() override;
    std::string GetUserName() override { return {}; }
    void OpenAchievementsWindow(std::function<void()> callbackFail) override;
    void ResetAllAchievements() override {}
    void ResetAchievement(const PlatformAchievement&) override {}
    // Reports 100 % for the entry's googlePlayId, ignoring the answer; dropped while the
    // constraint holds or nobody is signed in. An empty id (the placeholder's) is sent too,
    // and the store logs and ignores it.
    void UnlockAchievement(const PlatformAchievement& achievement) override;
    void RefreshAchievement(const PlatformAchievement&) override {}
    // Analytics and performance reporting together.
    void AnalyticsEnabled(bool value) override;
    void AnalyticsGameStart() override;
    void AnalyticsGameOver(const std::string& name) override;
    void AnalyticsLevelStart(const std::string& name, const Engine::AnalyticsEventData& eventData) override;
    void AnalyticsLevelUp(const std::string& name, const Engine::AnalyticsEventData& eventData) override;
    void AnalyticsLevelComplete(const std::string& name, const Engine::AnalyticsEventData& eventData) override;
    void AnalyticsLevelFail(const std::string& name, const Engine::AnalyticsEventData& eventData) override;
    void AnalyticsCutsceneSkip(const std::string& name) override;
    void AnalyticsTutorialSkip(const std::string& name) override;
    std::string ToString() const override { return "LocalPlatform"; }

    // The analytics backend, so its flags can be read; null before Initialize.
    const Engine::Analytics* AnalyticsBackend() const { return analytics.get(); }

protected:
    void Initialize() override;

private:
    Engine::IStoreGameService& Store() const;

    Engine::IStoreGameService* givenStore = nullptr;
    std::unique_ptr<Engine::Analytics> analytics;
};

} // namespace Brasswick::Platform
