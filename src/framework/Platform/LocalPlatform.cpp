/*
 * Runs achievements through a store service and analytics through a backend of its own, both set
 * up in Initialize. Achievement calls go through Store, which picks the given store or the current
 * shared one, and act only on a signed-in user. Analytics calls are forwarded while the backend
 * exists and are dropped otherwise. Initialize must therefore come before the analytics setting
 * and the events.
 */
#include "framework/Platform/LocalPlatform.h"

#include "framework/Platform/PlatformAchievement.h"
#include "platform/services/Analytics.h"
#include "platform/services/IStoreGameService.h"
#include "platform/services/StoreGameService.h"
#include "platform/system/SystemInfo.h"

#include <stdexcept>

namespace Brasswick::Platform {

// The constructors and destructor are defined here because the header only declares
// Engine::Analytics, and std::unique_ptr needs the complete type to delete it.
LocalPlatform::LocalPlatform() = default;

LocalPlatform::LocalPlatform(Engine::IStoreGameService& store) : givenStore(&store) {}

LocalPlatform::~LocalPlatform() = default;

// Looked up on each call rather than cached, so a store started later is picked up.
Engine::IStoreGameService& LocalPlatform::Store() const
{
    // Before the local service starts this is the stub, which signs nobody in.
    return givenStore ? *givenStore : Engine::StoreGameService::Current();
}

void LocalPlatform::Initialize()
{
    // The base class lets a null configuration through, so it is caught here, before the store or
    // analytics are touched.
    if (!config) {
        throw std::invalid_argument("LocalPlatform: no configuration, so no data folder");
    }
    const std::filesystem::path folder = config->DataFolder();
    // A given store is used as it is, but analytics still go to the configured folder.
    if (!givenStore) {
        Engine::StoreGameService::Start(folder, config->Headless());
    }
    // Kept off until the player's analytics setting is applied.
    analytics = std::make_unique<Engine::Analytics>(folder);
    // Must follow Start, or the sign-in would go to the stub. The answer is not awaited; later
    // calls ask IsAuthenticated instead.
    Store().Authenticate({});
}

Engine::SystemLanguage LocalPlatform::GetLanguage()
{
    return Engine::SystemInfo::GetSystemLanguage();
}

void LocalPlatform::OpenAchievementsWindow(std::function<void()> callbackFail)
{
    Engine::IStoreGameService& store = Store();
    if (store.IsAuthenticated()) {
        store.ShowAchievementsUI();
        return;
    }
    // Captures the store but not this service, so the store must live until the answer arrives.
    store.Authenticate([&store, callbackFail = std::move(callbackFail)](bool success) {
        if (success) {
            store.ShowAchievementsUI();
        } else if (callbackFail) {
            callbackFail();
        }
    });
}

void LocalPlatform::UnlockAchievement(const PlatformAchievement& achievement)
{
    // Asked on every unlock, so a change of campaign counts at once. An empty constraint blocks
    // nothing.
    if (achievementUnlockConstraint && achievementUnlockConstraint()) {
        return;
    }
    Engine::IStoreGameService& store = Store();
    if (!store.IsAuthenticated()) {
        return;
    }
    // Sent as it is, also the placeholder's empty id: the store logs and ignores an id it
    // cannot keep.
    store.ReportProgress(achievement.googlePlayId, 100.0, {});
}

void LocalPlatform::AnalyticsEnabled(bool value)
{
    // Before Initialize the value is dropped, not remembered, so the setting has to be applied
    // afterwards.
    if (analytics) {
        analytics->SetEnabled(value);
        analytics->SetPerformanceReportingEnabled(value);
    }
}

// A write that fails is logged by the analytics file itself; the game goes on.

void LocalPlatform::AnalyticsGameStart()
{
    if (analytics) analytics->GameStart();
}

void LocalPlatform::AnalyticsGameOver(const std::string& name)
{
    if (analytics) analytics->GameOver(name);
}

void LocalPlatform::AnalyticsLevelStart(const std::string& name, const Engine::AnalyticsEventData& eventData)
{
    if (analytics) analytics->LevelStart(name, eventData);
}

void LocalPlatform::AnalyticsLevelUp(const std::string& name, const Engine::AnalyticsEventData& eventData)
{
    if (analytics) analytics->LevelUp(name, eventData);
}

void LocalPlatform::AnalyticsLevelComplete(const std::string& name, const Engine::AnalyticsEventData& eventData)
{
    if (analytics) analytics->LevelComplete(name, eventData);
}

void LocalPlatform::AnalyticsLevelFail(const std::string& name, const Engine::AnalyticsEventData& eventData)
{
    if (analytics) analytics->LevelFail(name, eventData);
}

void LocalPlatform::AnalyticsCutsceneSkip(const std::string& name)
{
    if (analytics) analytics->CutsceneSkip(name);
}

void LocalPlatform::AnalyticsTutorialSkip(const std::string& name)
{
    if (analytics) analytics->TutorialSkip(name);
}

} // namespace Brasswick::Platform
