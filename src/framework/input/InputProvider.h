#pragma once

#include "framework/input/InputEnum.h"
#include "framework/input/InputEvent.h"

namespace Brasswick::Input {

// The source of raw input: once per frame it turns the devices' state into raw codes and
// raises them through the two process-wide events, which every enabled interpreter hears.
// Any code may inject input the same way (TriggerInputAction, TriggerInputRange).
class InputProvider {
public:
    using ActionHandler = InputEvent<InputEnum::RAW, bool>::Handler;
    using RangeHandler = InputEvent<InputEnum::RAW, float, bool>::Handler;

    // (raw code, over UI) and (raw code, value, over UI).
    static inline InputEvent<InputEnum::RAW, bool> OnInputAction;
    static inline InputEvent<InputEnum::RAW, float, bool> OnInputRange;

    InputProvider() = default;
    virtual ~InputProvider() = default;
    InputProvider(const InputProvider&) = delete;
    InputProvider& operator=(const InputProvider&) = delete;

    static void TriggerInputAction(InputEnum::RAW raw, bool overUi) { OnInputAction.Dispatch(raw, overUi); }
    static void TriggerInputRange(InputEnum::RAW raw, float value, bool overUi)
    {
        OnInputRange.Dispatch(raw, value, overUi);
    }

    bool IsActive() const { return active; }
    void SetActive(bool value) { active = value; }
    // The frame's input, when active.
    void Update()
    {
        if (active) {
            ProvideInput();
        }
    }

    virtual void Init() = 0;
    // Drops every subscriber of both events.
    virtual void Destroy()
    {
        OnInputAction.Clean();
        OnInputRange.Clean();
    }
    virtual void ProvideInput() = 0;

private:
    bool active = true;
};

} // namespace Brasswick::Input
