#pragma once

#include "blackbox/BlackboxConfig.h"
#include "blackbox/BlackboxParams.h"
#include "blackbox/BlackboxText.h"
#include "blackbox/TimelineConfig.h"

#include <any>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Cindral::Dungeon::Blackbox {
namespace GameEffects {
class GameEffect;
}
namespace Steps {
class IStep;
}
} // namespace Cindral::Dungeon::Blackbox

namespace Cindral::Dungeon::Blackbox::Actions {

// The game effects of one event together with the steps that show it. Added to a task, it
// applies every effect first (ManageGameEffects), then queues its steps (ManageSteps), so the
// state is always ahead of the presentation.
class Action {
public:
    using LAYER = Timelines::TimelineConfig::LAYER;
    using SUB_LAYER = Timelines::TimelineConfig::SUB_LAYER;

    Action();
    virtual ~Action();

    virtual std::string ToString() const;
    virtual void ManageGameEffects() = 0;
    virtual void ManageSteps() = 0;

    // Replaces a value already present.
    Action& AddParam(BlackboxConfig::PARAMS name, std::any param);
    const BlackboxConfig::ParamMap& GetCustomParams() const { return customParams; }
    void CreateBy(std::string creator);
    template <class T>
        requires(!std::convertible_to<const T&, std::string_view>)
    void CreateBy(const T& object)
    {
        CreateBy(BlackboxText::Describe(object));
    }
    const std::string& GetCreator() const { return creator; }

protected:
    void Apply(const std::shared_ptr<GameEffects::GameEffect>& gameEffect);
    // A missing lane or sub-lane comes from the parameters, else DEFAULT.
    void AppendStep(std::shared_ptr<Steps::IStep> step, std::optional<LAYER> layer = std::nullopt,
                    std::optional<SUB_LAYER> subLayer = std::nullopt);
    template <class T>
    T GetParam(BlackboxConfig::PARAMS name) const
    {
        return BlackboxParams::Get<T>(customParams, name);
    }

private:
    BlackboxConfig::ParamMap customParams;
    std::string creator;
};

} // namespace Cindral::Dungeon::Blackbox::Actions
