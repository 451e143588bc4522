#pragma once

#include "framework/input/InputClass.h"
#include "framework/input/InputEnum.h"

#include <functional>
#include <map>
#include <vector>

namespace Brasswick::Input {

class InputContext;

// One concern's reading of the raw codes (the mouse, the cell under the cursor, the skill
// buttons). It maps raw codes to its callbacks, which raise its own input events; it hears
// the provider only while enabled, and input raised over the UI only when marked with
// CheckUnderUi. Interpreters are made by their context (InputContext::AddInterpreter), one per
// class and context.
class InputInterpreter {
public:
    using ActionCallback = std::function<void()>;
    using RangeCallback = std::function<void(float)>;

    InputInterpreter() = default;
    virtual ~InputInterpreter() = default;
    InputInterpreter(const InputInterpreter&) = delete;
    InputInterpreter& operator=(const InputInterpreter&) = delete;

    // Sets the owning context, then the bindings.
    void Setup(InputContext* owner);
    // Reset, then (re)subscribe both provider handlers, so an interpreter enabled again is
    // heard last; then its dependencies' events.
    void Enable();
    void Disable();
    // Drops its events' subscribers, resets and forgets its bindings.
    void Destroy();

    // One callback per code: a second one for the same code is an error.
    void AddActionCallback(InputEnum::RAW inputRaw, ActionCallback callback);
    void AddRangeCallback(InputEnum::RAW inputRaw, RangeCallback callback);

    // Also hear input raised over the UI, and so do the dependencies, recursively.
    InputInterpreter* CheckUnderUi();
    bool IsCheckUnderUi() const { return checkUnderUi; }
    // The context's interpreters of GetDependencies' classes, in that order; a missing one
    // is an error.
    std::vector<InputInterpreter*> Dependencies();

    // The provider's handlers.
    void OnInputAction(InputEnum::RAW raw, bool overUi);
    void OnInputRange(InputEnum::RAW raw, float value, bool overUi);

    InputContext* Context() const { return context; }
    const InputClass& Class() const { return type; }

    virtual void CleanEvents() = 0;
    virtual void SetupBindings() = 0;
    virtual std::vector<InputClass> GetDependencies() = 0;
    virtual void Reset() {}
    virtual void EnableDependencies() = 0;
    virtual void DisableDependencies() = 0;

protected:
    InputContext* context = nullptr;
    bool checkUnderUi = false;
    std::map<InputEnum::RAW, ActionCallback> actionCallbacks;
    std::map<InputEnum::RAW, RangeCallback> rangeCallbacks;

private:
    friend class InputContext;
    InputClass type;
};

} // namespace Brasswick::Input
