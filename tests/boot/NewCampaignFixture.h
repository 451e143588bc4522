#pragma once

// The front door of a campaign as the game runs it: the save store over a temporary data folder
// (saves/SaveStoreFixture.h), the shipped "Config" scene loaded (content registry, canticles,
// save database, time manager) and a platform service that notes achievements. A pending
// delayed call and tween stand for what the screen that asks for a load has running.

#include "saves/CampaignFixture.h"

#include "framework/Utils/TimeManager.h"
#include "platform/core/Log.h"
#include "platform/tweens/Tweens.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace BootTests {

namespace fs = std::filesystem;

class NewCampaignTest : public SaveTests::SaveStoreTest {
protected:
    NewCampaignTest()
    {
        Brasswick::Platform::Platform::ResetForTests();
        Brasswick::Platform::Platform::Initialize(platform, nullptr);
        app = std::make_unique<Brasswick::Engine::Application>(SceneTests::ContentDir());
        EXPECT_TRUE(GameContent::RegisterComponents(app->Components()));
        EXPECT_NE(app->Scenes().LoadScene("Config"), nullptr);
        app->Tick();
        // The configuration registry turns the shipped game's log off; these tests read it.
        Brasswick::Engine::Log::SetEnabled(true);
    }
    ~NewCampaignTest() override
    {
        SaveManager::Unload();
        app.reset();
        Brasswick::Platform::Platform::ResetForTests();
    }

    void Ticks(int frames)
    {
        for (int i = 0; i < frames; ++i) app->Tick();
    }

    // A delayed call and a tween under way, as a fading screen has them.
    struct Pending {
        bool called = false;
        float value = 0.0f;
    };
    std::shared_ptr<Pending> StartPending()
    {
        auto pending = std::make_shared<Pending>();
        Brasswick::Utils::TimeManager::Delay(0.5f, [pending] { pending->called = true; });
        Brasswick::Engine::Tweens::To<float>([pending] { return pending->value; },
                                             [pending](const float& v) { pending->value = v; }, 1.0f, 0.5f);
        Ticks(2);
        EXPECT_FALSE(pending->called);
        EXPECT_LT(pending->value, 1.0f);
        return pending;
    }
    // Whether both ran to their end once a second of frames has passed.
    bool Survived(const Pending& pending)
    {
        Ticks(40);
        return pending.called && pending.value == 1.0f;
    }
    bool Killed(const Pending& pending)
    {
        const float frozen = pending.value;
        Ticks(40);
        return !pending.called && pending.value == frozen && frozen < 1.0f;
    }

    std::shared_ptr<SaveTests::AchievementSpy> platform = std::make_shared<SaveTests::AchievementSpy>();
    std::unique_ptr<Brasswick::Engine::Application> app;
};

} // namespace BootTests
