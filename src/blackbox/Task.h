#pragma once

#include "blackbox/BlackboxConfig.h"
#include "blackbox/BlackboxParams.h"
#include "blackbox/BlackboxText.h"
#include "blackbox/ITask.h"
#include "blackbox/TimelineConfig.h"
#include "platform/routines/Routine.h"

#include <any>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Brasswick::Engine {
class IRoutine;
}

namespace Cindral::Dungeon::Blackbox {
namespace Actions {
class Action;
}
namespace GameEffects {
class GameEffect;
}
namespace Steps {
class IStep;
}
} // namespace Cindral::Dungeon::Blackbox

namespace Cindral::Dungeon::Blackbox::Tasks {

// Base of every task. A subclass writes its rule as the Execute coroutine: run children with
// co_yield Task::Execute(child), change state with Apply and AddAction, queue presentation
// with AppendStep. A subclass that overrides Execute () hides Execute (child): add
// `using Task::Execute;` to call it unqualified.
class Task : public virtual ITask {
public:
    using LAYER = Timelines::TimelineConfig::LAYER;
    using SUB_LAYER = Timelines::TimelineConfig::SUB_LAYER;

    Task();
    ~Task() override;

    std::string ToString() const override;
    void CreateBy(std::string creator) override;
    // The creating object's text, or its class name when that text cannot be produced.
    template <class T>
        requires(!std::convertible_to<const T&, std::string_view>)
    void CreateBy(const T& object)
    {
        CreateBy(BlackboxText::Describe(object));
    }
    // Forgets the parameters; the creator stays.
    void Reset() override;
    Brasswick::Engine::Routine Execute() override = 0;
    // Throws std::logic_error when the key is already present.
    Task& AddParam(BlackboxConfig::PARAMS name, std::any param) override;
    const BlackboxConfig::ParamMap& GetCustoParams() const override { return customParams; }
    const std::string& GetCreator() const { return creator; }

    // Runs child as a child of this task: it inherits the lane parameters it lacks, a factory
    // is replaced by its product, and the dispatch runs to its end before this goes on.
    Brasswick::Engine::Routine Execute(std::shared_ptr<ITask> child);
    // Hands a routine to the task manager's stack at once.
    static void StartBlackboxRoutine(std::shared_ptr<Brasswick::Engine::IRoutine> routine);
    static void StartBlackboxRoutine(Brasswick::Engine::Routine routine);
    // Performs the game effect at once; null is ignored with a warning.
    void Apply(const std::shared_ptr<GameEffects::GameEffect>& gameEffect);
    // Runs the action (its effects, then its steps) before returning. Returns the action run:
    // for a factory its product, or null when the product is not an A.
    template <class A>
    std::shared_ptr<A> AddAction(std::shared_ptr<A> action)
    {
        return std::dynamic_pointer_cast<A>(RunAction(std::shared_ptr<Actions::Action>(std::move(action))));
    }
    // A missing lane or sub-lane comes from the parameters, else DEFAULT.
    void AppendStep(std::shared_ptr<Steps::IStep> step, std::optional<LAYER> layer = std::nullopt,
                    std::optional<SUB_LAYER> subLayer = std::nullopt);
    // The forbidden-action flash on lane and sub-lane DEFAULT.
    void AddStepError();
    Task& SetStepLayer(LAYER layer);
    Task& SetStepSubLayer(SUB_LAYER subLayer);

    // The value under the key as a T; T's default when missing or of another type.
    template <class T>
    T GetParam(BlackboxConfig::PARAMS name) const
    {
        return BlackboxParams::Get<T>(customParams, name);
    }

protected:
    // The subject for ToString, empty by default.
    virtual std::string AddToStringInfo() const { return {}; }

private:
    std::shared_ptr<Actions::Action> RunAction(std::shared_ptr<Actions::Action> action);

    BlackboxConfig::ParamMap customParams;
    std::string creator;
};

} // namespace Cindral::Dungeon::Blackbox::Tasks
