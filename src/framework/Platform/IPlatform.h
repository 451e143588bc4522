#pragma once

#include "platform/services/AnalyticsEventData.h"
#include "platform/system/SystemLanguage.h"

#include <functional>
#include <memory>
#include <string>

namespace Brasswick::Platform {

class IPlatformConfig;
struct PlatformAchievement;

// The store's game service and the analytics service as the game reaches them: sign-in, the
// player's name, the device language, achievements and the standard analytics events.
// Not to be confused with the moving platforms of the dungeon (Cindral::Dungeon::Entities).
class IPlatform {
public:
    virtual ~IPlatform() = default;

    virtual void Initialize(std::shared_ptr<IPlatformConfig> config) = 0;
    virtual void Update() = 0;
    virtual void OnDestroy() = 0;
    virtual Engine::SystemLanguage GetLanguage() = 0;
    virtual std::string GetUserName() = 0;
    // callbackFail (may be empty) runs when the window cannot be shown because sign-in failed.
    virtual void OpenAchievementsWindow(std::function<void()> callbackFail) = 0;
    // While the constraint (may be empty) answers true, unlocking does nothing.
    virtual void SetAchievementUnlockConstraint(std::function<bool()> constraint) = 0;
    virtual void ResetAllAchievements() = 0;
    virtual void ResetAchievement(const PlatformAchievement& achievement) = 0;
    virtual void UnlockAchievement(const PlatformAchievement& achievement) = 0;
    virtual void RefreshAchievement(const PlatformAchievement& achievement) = 0;
    virtual void AnalyticsEnabled(bool value) = 0;
    virtual void AnalyticsGameStart() = 0;
    virtual void AnalyticsGameOver(const std::string& name) = 0;
    virtual void AnalyticsLevelStart(const std::string& name, const Engine::AnalyticsEventData& eventData) = 0;
    virtual void AnalyticsLevelUp(const std::string& name, const Engine::AnalyticsEventData& eventData) = 0;
    virtual void AnalyticsLevelComplete(const std::string& name, const Engine::AnalyticsEventData& eventData) = 0;
    virtual void AnalyticsLevelFail(const std::string& name, const Engine::AnalyticsEventData& eventData) = 0;
    virtual void AnalyticsCutsceneSkip(const std::string& name) = 0;
    virtual void AnalyticsTutorialSkip(const std::string& name) = 0;

    // The service's name, as start-up logs it.
    virtual std::string ToString() const = 0;
};

} // namespace Brasswick::Platform
