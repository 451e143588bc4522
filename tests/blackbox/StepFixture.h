#pragma once

// The steps of the presentation play on the task manager's own timeline, in whole frames of
// the application: each frame is exactly 0.25 s of game time (headless frames are 1/30 s,
// played at time scale 7.5), so durations land on known frames.

#include "BlackboxTestSupport.h"
#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/IStep.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineConfig.h"
#include "framework/FrameworkTypes.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace BlackboxTests {

constexpr float kQuarterSecondScale = 7.5f;

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
constexpr float kFrame = 0.25f;

class StepFixture : public ManagerFixture {
public:
    using LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::LAYER;
    using SUB_LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::SUB_LAYER;

    StepFixture()
    {
        // The shipped templates the steps' subjects are made from (camera rig, effects).
        std::filesystem::copy(SceneTests::ContentDir() / "templates", content.Path() / "templates",
                              std::filesystem::copy_options::recursive);
        Cindral::Dungeon::Blackbox::BlackboxManager::GetTimeline();
        Brasswick::FrameworkTypes::RegisterComponents(app->Components());
        Tick();  // the manager starts
        // What the mission's start queued plays out first (its panel steps find no mission
        // screen here and end a frame later).
        for (int frame = 0; frame < 30 && !Cindral::Dungeon::Blackbox::BlackboxManager::GetTimeline()->IsEmpty(); ++frame) Tick();
        // The manager's start switches the game's log off; the tests read its warnings.
        Brasswick::Engine::Log::SetEnabled(true);
        Brasswick::Engine::Time::SetTimeScale(kQuarterSecondScale);
        log.entries.clear();
    }
    ~StepFixture() { Brasswick::Engine::Time::SetTimeScale(1.0f); }

    void Append(std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::IStep> step, LAYER layer = LAYER::DEFAULT,
                SUB_LAYER subLayer = SUB_LAYER::DEFAULT)
    {
        Cindral::Dungeon::Blackbox::BlackboxManager::GetTimeline()->Append(std::move(step), layer, subLayer);
    }
    // Frames played until the step completed (it was appended before), or 0 within the limit.
    int FramesUntilDone(const Cindral::Dungeon::Blackbox::Steps::IStep& step, int limit = 200)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            Tick();
            if (step.IsCompleted()) return frame;
        }
        return 0;
    }
    int Warnings() const { return log.Count(Brasswick::Engine::LogType::Warning); }
    // The warnings, one a line, for failure messages.
    std::string WarningText() const
    {
        std::string text;
        for (const LogCapture::Entry& entry : log.entries) {
            if (entry.type == Brasswick::Engine::LogType::Warning) text += entry.message + "\n";
        }
        return text;
    }

    LogCapture log;
};

} // namespace BlackboxTests
