#pragma once

#include "blackbox/BlackboxText.h"
#include "blackbox/IStep.h"

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Cindral::Dungeon::Blackbox::Steps {

// Base of every step: owns the timing every step shares (instant, least wait, most duration)
// and the start and end callbacks, so a concrete step only says what it does at start, when
// it is done and what it does at the end.
class Step : public IStep {
public:
    Step();

    std::string ToString() const override;
    void CreateBy(std::string creator) override;
    template <class T>
        requires(!std::convertible_to<const T&, std::string_view>)
    void CreateBy(const T& object)
    {
        CreateBy(BlackboxText::Describe(object));
    }
    const std::string& GetCreator() const override { return creator; }
    bool IsCompleted() const override { return completed; }
    bool Execute(float deltaTime) override;
    void Destroy() override {}

    Step& SetInstant(bool value = true);
    bool IsInstant() const { return instant; }
    Step& SetWaitTime(float seconds);
    float GetWaitTime() const { return waitTime; }
    Step& SetCustomDuration(float seconds);
    const std::optional<float>& GetCustomDuration() const { return customDuration; }
    Step& SetStepStarted(std::function<void()> callback);
    Step& SetStepEnded(std::function<void()> callback);

    // A number of its own, given at construction in creation order (stable across runs).
    int GetHashCode() const { return hashCode; }

protected:
    // StepBulk plays its sub-steps through these.
    friend class StepBulk;

    virtual void Start() = 0;
    // Reports whether the step's own work is done; called every frame until it completes.
    virtual bool Update(float deltaTime);
    virtual void End() = 0;

    bool started = false;
    bool completed = false;
    std::string creator;
    bool instant = false;
    float waitTime = 0.0f;
    std::optional<float> customDuration;
    float currentTime = 0.0f;
    std::function<void()> onStepStarted;
    std::function<void()> onStepEnded;

private:
    int hashCode;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
