#pragma once

#include "platform/behaviour/SharedVariable.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <utility>
#include <vector>

namespace Brasswick::Engine {

class GameObject;

// A shared variable holding one value of type T. Kinds are registered by name in
// SharedVariableKinds; the game registers its own (SharedValue<TargetAction> and so on).
template <class T>
class SharedValue : public SharedVariable {
public:
    SharedValue() = default;
    explicit SharedValue(T initial) : value(initial), first(std::move(initial)) {}

    // A new variable holding `value`, as assigning a plain value to a shared field does.
    static std::shared_ptr<SharedValue> From(T value) { return std::make_shared<SharedValue>(std::move(value)); }

    const T& Value() const { return value; }
    T& Value() { return value; }
    void SetValue(T newValue) { value = std::move(newValue); }

    void Reset() override { value = first; }
    std::unique_ptr<SharedVariable> Clone() const override
    {
        auto copy = std::make_unique<SharedValue>(first);
        copy->value = value;
        CopyIdentity(*copy);
        return copy;
    }

private:
    void CopyIdentity(SharedValue& copy) const { static_cast<SharedVariable&>(copy) = static_cast<const SharedVariable&>(*this); }

    T value{};
    T first{};
};

// The runtime's own kinds.
using SharedBool = SharedValue<bool>;
using SharedInt = SharedValue<int>;
using SharedGameObject = SharedValue<ObjectRef<GameObject>>;
using SharedGameObjectList = SharedValue<std::vector<ObjectRef<GameObject>>>;

} // namespace Brasswick::Engine
