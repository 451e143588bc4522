#pragma once

// The aims' display steps as their tests compare them: the step's class, followed by the unit
// it is about for a floating text or an aim line.

#include "blackbox/BlackboxText.h"
#include "blackbox/IStep.h"
#include "helpers/NodeName.h"
#include "timelines/StepHUDINodeAimTarget.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace AimStepNames {

inline std::string Describe(const std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::IStep>& step)
{
    using namespace Cindral::Dungeon::Timelines;
    const std::string type = Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*step));
    if (auto text = std::dynamic_pointer_cast<StepHUDINodeTextInfoShow>(step)) return type + " " + text->GetNodeName();
    if (auto aim = std::dynamic_pointer_cast<StepHUDINodeAimTarget>(step)) return type + " " + Cindral::Config::NodeName::Of(aim->GetNode());
    return type;
}

// The descriptions, in order, of the steps whose description starts with one of the prefixes.
inline std::vector<std::string> Described(const std::vector<std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::IStep>>& steps,
                                          const std::vector<std::string>& prefixes)
{
    std::vector<std::string> names;
    for (const auto& step : steps) {
        const std::string text = Describe(step);
        if (std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& prefix) { return text.rfind(prefix, 0) == 0; })) {
            names.push_back(text);
        }
    }
    return names;
}

} // namespace AimStepNames
