#pragma once

// Records the task manager's timeline while a task runs: every step once, in the order it was
// first seen on its lane, frame after frame.

#include "support/StandInNotes.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/ITask.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineConfig.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "platform/core/Application.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

class TimelineRecorder {
public:
    using Step = std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::IStep>;
    using LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::LAYER;
    using SUB_LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::SUB_LAYER;
    // Told of each new step with its lane, when first seen (the step's subjects are still alive).
    using OnStep = std::function<void(const Step&, LAYER)>;

    explicit TimelineRecorder(OnStep onStep) : onStep(std::move(onStep)) {}

    // Runs the task to its end on the task manager, recording before and after every frame,
    // then a few frames more; false when it has not ended within `frames`.
    bool Run(Brasswick::Engine::Application& app, std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task,
             int frames)
    {
        auto done = std::make_shared<bool>(false);
        Cindral::Dungeon::Blackbox::BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        for (int frame = 0; frame < frames && !*done; ++frame) Tick(app);
        for (int frame = 0; frame < 5; ++frame) Tick(app);
        return *done;
    }
    void Tick(Brasswick::Engine::Application& app)
    {
        Record();
        app.Tick();
        Record();
    }
    void Record()
    {
        for (const auto& layer : Cindral::Dungeon::Blackbox::BlackboxManager::GetTimeline()->GetLayers()) {
            for (const auto& subLayer : layer->GetSubLayers()) {
                for (const auto& step : subLayer->GetSteps()) {
                    if (!seen.insert(step).second) continue;
                    subLayers[step] = subLayer->GetSubLayerNumber();
                    onStep(step, layer->GetLayerNumber());
                }
            }
        }
    }
    void Clear()
    {
        seen.clear();
        subLayers.clear();
    }
    // Every step seen so far.
    const std::set<Step>& Seen() const { return seen; }
    // The sub-lane a step was first seen on.
    SUB_LAYER SubLayerOf(const Step& step) const
    {
        const auto found = subLayers.find(step);
        return found == subLayers.end() ? SUB_LAYER::DEFAULT : found->second;
    }

private:
    OnStep onStep;
    // Kept alive so a freed step's address is never taken for a new one.
    std::set<Step> seen;
    std::map<Step, SUB_LAYER> subLayers;
};
