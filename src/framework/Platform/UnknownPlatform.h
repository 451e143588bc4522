/*
 * Implements the whole service interface with empty operations, so callers can use it without
 * testing for null. Its few answers are constants, apart from the language, and it works without
 * Initialize.
 */
#pragma once

#include "framework/Platform/BasePlatform.h"
#include "framework/Platform/IUnknownPlatformConfig.h"

namespace Brasswick::Platform {

// Stands in while no service was set up: does nothing, has no user, and reports the
// device's language.
class UnknownPlatform : public BasePlatform<IUnknownPlatformConfig> {
public:
    using BasePlatform::Initialize;

    void Update() override {}
    void OnDestroy() override {}
    Engine::SystemLanguage GetLanguage() override;
    std::string GetUserName() override { return {}; }
    // The failure callback is discarded uncalled, so the caller gets no sign that no window
    // opened.
    void OpenAchievementsWindow(std::function<void()>) override {}
    void ResetAllAchievements() override {}
    void ResetAchievement(const PlatformAchievement&) override {}
    // Drops the unlock without asking the constraint that the base class may hold.
    void UnlockAchievement(const PlatformAchievement&) override {}
    void RefreshAchievement(const PlatformAchievement&) override {}
    void AnalyticsEnabled(bool) override {}
    void AnalyticsGameStart() override {}
    void AnalyticsGameOver(const std::string&) override {}
    void AnalyticsLevelStart(const std::string&, const Engine::AnalyticsEventData&) override {}
    void AnalyticsLevelUp(const std::string&, const Engine::AnalyticsEventData&) override {}
    void AnalyticsLevelComplete(const std::string&, const Engine::AnalyticsEventData&) override {}
    void AnalyticsLevelFail(const std::string&, const Engine::AnalyticsEventData&) override {}
    void AnalyticsCutsceneSkip(const std::string&) override {}
    void AnalyticsTutorialSkip(const std::string&) override {}
    std::string ToString() const override { return "UnknownPlatform"; }

protected:
    // Nothing to start, but the public Initialize in the base still throws for a configuration of
    // another kind.
    void Initialize() override {}
};

} // namespace Brasswick::Platform
