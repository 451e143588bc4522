#pragma once

#include "blackbox/BlackboxConfig.h"
#include "blackbox/TimelineConfig.h"

#include <any>
#include <memory>
#include <optional>

namespace Cindral::Dungeon::Blackbox {

namespace Steps {
class IStep;
}

// What tasks and actions share about their parameter maps.
class BlackboxParams {
public:
    // The value under the key as a T; T's default when missing or of another type.
    template <class T>
    static T Get(const BlackboxConfig::ParamMap& params, BlackboxConfig::PARAMS name)
    {
        const auto found = params.find(name);
        if (found == params.end()) {
            return T{};
        }
        const T* value = std::any_cast<T>(&found->second);
        return value ? *value : T{};
    }

    // Appends to the mission's timeline; a missing lane or sub-lane comes from the
    // parameters, else DEFAULT. Without a timeline the step is dropped with a warning.
    static void AppendStep(const BlackboxConfig::ParamMap& params, std::shared_ptr<Steps::IStep> step,
                           std::optional<Timelines::TimelineConfig::LAYER> layer,
                           std::optional<Timelines::TimelineConfig::SUB_LAYER> subLayer);
};

} // namespace Cindral::Dungeon::Blackbox
