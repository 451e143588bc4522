/*
 * Puts a step on the mission's timeline, taking each lane from the explicit argument first and
 * from the parameter map second.
 */
#include "blackbox/BlackboxParams.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/IStep.h"
#include "blackbox/Timeline.h"
#include "platform/core/Log.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox {

using Timelines::TimelineConfig;

void BlackboxParams::AppendStep(const BlackboxConfig::ParamMap& params, std::shared_ptr<Steps::IStep> step,
                                std::optional<TimelineConfig::LAYER> layer,
                                std::optional<TimelineConfig::SUB_LAYER> subLayer)
{
    Timelines::Timeline* timeline = BlackboxManager::GetTimeline();
    if (!timeline) {
        Brasswick::Engine::Log::Warning("[Blackbox] no timeline: the step was not appended");
        return;
    }
    // Get runs even when a lane was passed, because value_or evaluates its argument first. An
    // entry stored as an int rather than the enum counts as missing.
    timeline->Append(std::move(step),
                     layer.value_or(Get<TimelineConfig::LAYER>(params, BlackboxConfig::PARAMS::STEP_LAYER)),
                     subLayer.value_or(Get<TimelineConfig::SUB_LAYER>(params, BlackboxConfig::PARAMS::STEP_SUB_LAYER)));
}

} // namespace Cindral::Dungeon::Blackbox
