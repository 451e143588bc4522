#pragma once

// How the tests read a queued mark step: its class, then the unit as named when it was queued
// (and the points or value a cognition bar shows), or the slot and value of a cost mark, or the
// id of a keyed board element; nothing for any other step.

#include "blackbox/BlackboxText.h"
#include "blackbox/IStep.h"
#include "timelines/StepHUDINodeMark.h"
#include "timelines/StepHUDObjectHide.h"
#include "timelines/StepHUDObjectShow.h"
#include "timelines/StepHUDShapeHide.h"
#include "timelines/StepHUDTacticalPointBarShow.h"
#include "timelines/StepHUDTacticalPointBarShowCustom.h"
#include "timelines/StepHUDTacticalPointCostHide.h"
#include "timelines/StepHUDTacticalPointCostShow.h"

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace MarkStepText {

// The cognition-bar steps' classes, to read them off the lanes (LaneReader::TextsOf).
inline const std::vector<std::string> kCognitionBars{"StepHUDTacticalPointBarShow", "StepHUDTacticalPointBarShowCustom",
                                                     "StepHUDTacticalPointBarHide"};

// The arguments alone ("Aldren", "Pylon 5", "0 -2", "12Blocked").
inline std::optional<std::string> Arguments(const Cindral::Dungeon::Blackbox::Steps::IStep& step)
{
    using namespace Cindral::Dungeon::Timelines;
    if (const auto* bar = dynamic_cast<const StepHUDTacticalPointBarShow*>(&step)) {
        return bar->GetNodeName() + " " + std::to_string(bar->GetTacticalPoint());
    }
    if (const auto* preview = dynamic_cast<const StepHUDTacticalPointBarShowCustom*>(&step)) {
        return preview->GetNodeName() + " " + std::to_string(preview->GetValue());
    }
    if (const auto* mark = dynamic_cast<const StepHUDINodeMark*>(&step)) return mark->GetNodeName();
    if (const auto* cost = dynamic_cast<const StepHUDTacticalPointCostShow*>(&step)) {
        return std::to_string(cost->GetIndex()) + " " + std::to_string(cost->GetValue());
    }
    if (const auto* uncost = dynamic_cast<const StepHUDTacticalPointCostHide*>(&step)) return std::to_string(uncost->GetIndex());
    if (const auto* object = dynamic_cast<const StepHUDObjectShow*>(&step)) return object->GetId();
    if (const auto* unobject = dynamic_cast<const StepHUDObjectHide*>(&step)) return unobject->GetId();
    if (const auto* unshape = dynamic_cast<const StepHUDShapeHide*>(&step)) return unshape->GetId();
    return std::nullopt;
}

// The class and the arguments ("StepHUDINodeSelect Aldren").
inline std::optional<std::string> Of(const Cindral::Dungeon::Blackbox::Steps::IStep& step)
{
    const std::optional<std::string> arguments = Arguments(step);
    if (!arguments) return std::nullopt;
    return Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(step)) + " " + *arguments;
}

} // namespace MarkStepText
