#pragma once

// The props whose destruction payout is queued on the task manager's timeline: the awakening
// label keyed by the prop, in the order queued, each prop by its node name.

#include "blackbox/BlackboxManager.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "entities/NodeVexilProps.h"
#include "helpers/NodeName.h"
#include "helpers/SearchNodeVexilPropsFactory.h"
#include "timelines/StepHUDTextInfoAdd.h"

#include <memory>
#include <string>
#include <vector>

// Every registered prop, scanned or not.
inline std::vector<Cindral::Dungeon::Entities::NodeVexilProps*> RegisteredProps()
{
    auto props = Cindral::Config::SearchNodeVexilPropsFactory::GetAllNotScanned();
    const auto scanned = Cindral::Config::SearchNodeVexilPropsFactory::GetAllScanned();
    props.insert(props.end(), scanned.begin(), scanned.end());
    return props;
}

inline std::vector<std::string> PropRewardLabels()
{
    std::vector<std::string> names;
    for (const auto& layer : Cindral::Dungeon::Blackbox::BlackboxManager::GetTimeline()->GetLayers()) {
        for (const auto& subLayer : layer->GetSubLayers()) {
            for (const auto& step : subLayer->GetSteps()) {
                auto label = std::dynamic_pointer_cast<Cindral::Dungeon::Timelines::StepHUDTextInfoAdd>(step);
                if (!label) continue;
                for (Cindral::Dungeon::Entities::NodeVexilProps* prop : RegisteredProps()) {
                    if (static_cast<const void*>(prop) == label->GetId()) names.push_back(Cindral::Config::NodeName::Of(prop));
                }
            }
        }
    }
    return names;
}

// Notes "payout <prop>" for a step that is such a label (the recorders' callbacks call it).
inline void NotePropRewardLabel(const std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::IStep>& step)
{
    auto label = std::dynamic_pointer_cast<Cindral::Dungeon::Timelines::StepHUDTextInfoAdd>(step);
    if (!label) return;
    for (Cindral::Dungeon::Entities::NodeVexilProps* prop : RegisteredProps()) {
        if (static_cast<const void*>(prop) == label->GetId()) {
            Cindral::Dungeon::Blackbox::StandInCalls::Note("payout " + Cindral::Config::NodeName::Of(prop));
        }
    }
}
