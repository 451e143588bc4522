#pragma once

// The screen-effect steps' stage: the unit steps' stage (the shipped configuration scenes, the
// real timeline, 0.25 s frames, the recording audio backend) with the shipped mission interface
// "DungeonUITablet" and the shipped battle configuration "BattleConfig" (its 3D view and camera
// rig) loaded over it.

#include "UnitStepsFixture.h"

#include "blackbox/Step.h"
#include "platform/scene/SceneManager.h"
#include "tasks/battle/BattleManager.h"
#include "ui/mission/UIManager.h"

#include <gtest/gtest.h>

#include <string>

namespace TimelineTests {

// A step that only says whether it has played: appended after a step, it shows when the lane
// went on.
class LaneProbe : public Cindral::Dungeon::Blackbox::Steps::Step {
protected:
    void Start() override {}
    void End() override {}
};

class ScreenStepsFixture : public UnitStepsFixture {
protected:
    void SetUp() override
    {
        UnitStepsFixture::SetUp();
        if (HasFatalFailure()) return;
        std::string error;
        ASSERT_NE(app->Scenes().LoadScene("DungeonUITablet", Brasswick::Engine::LoadSceneMode::Additive, &error), nullptr)
            << error;
        ASSERT_NE(app->Scenes().LoadScene("BattleConfig", Brasswick::Engine::LoadSceneMode::Additive, &error), nullptr)
            << error;
        Tick();
        // The battle shown, as the battle's show step leaves it.
        ASSERT_NE(Cindral::Dungeon::Battle::BattleManager::go.Get(), nullptr);
        Cindral::Dungeon::Battle::BattleManager::go->SetActive(true);
        Tick();
        ASSERT_NE(Cindral::Dungeon::Battle::BattleManager::ContainerCamera(), nullptr) << "the battle's camera rig";
        // Listening from here: what the loads logged is theirs.
        log.emplace();
    }

    // The frame (from 1) in which the step completed, with a probe after it on its lane: the
    // probe must play in that same frame. 0 when not within `limit` frames.
    int FrameDone(std::shared_ptr<IStep> step, int limit = 40)
    {
        auto probe = std::make_shared<LaneProbe>();
        Append(step);
        Append(probe);
        const int frame = FramesUntilDone(*step, limit);
        EXPECT_TRUE(probe->IsCompleted()) << "the next step plays in the frame the step is done";
        return frame;
    }

    // The mission screen of the type, which the test needs.
    template <class T>
    static T* Screen()
    {
        T* screen = Cindral::Dungeon::UI::UIManager::GetUI<T>();
        EXPECT_NE(screen, nullptr) << "the shipped interface holds the screen";
        return screen;
    }

    // The one-shots played since the frame, "path on object".
    std::vector<std::string> Sounds(std::int64_t since) const
    {
        std::vector<std::string> played;
        for (const auto& call : audio->PlayedSince(since)) played.push_back(call.path + " on " + call.attachedObject);
        return played;
    }
};

} // namespace TimelineTests
