#pragma once

#include "framework/input/InputClass.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Brasswick::Input {

class InputInterpreter;

// One named set of interpreters (the exploration map, unit control, the camera...). It owns
// its interpreters, one per class, dependencies always before the interpreters that need
// them. The input manager enables a context while it sits in one of its slots.
class InputContext {
public:
    InputContext();
    virtual ~InputContext();
    InputContext(const InputContext&) = delete;
    InputContext& operator=(const InputContext&) = delete;

    void Setup() { SetupInterpreters(); }

    // The context's interpreter of that class, created (with its dependencies first) when
    // needed. A dependency cycle, or a class that cannot be created, is an error.
    InputInterpreter* AddInterpreter(const InputClass& type);
    template <class T>
    T* AddInterpreter()
    {
        return static_cast<T*>(AddInterpreter(InputClass::Of<T>()));
    }

    // Fails with "[InputManager] <class> doesn't exist in <context class>".
    InputInterpreter* Get(const InputClass& type) const;
    template <class T>
    T* Get() const
    {
        return static_cast<T*>(Get(InputClass::Of<T>()));
    }
    template <class T>
    bool Has() const
    {
        return cachedInterpreters.contains(std::type_index(typeid(T)));
    }

    // In set order, so dependencies go first.
    void Enable();
    void Disable();
    void CleanEvents();
    void Destroy();
    std::string InterpretersToString() const;

    const InputClass& Class() const { return type; }
    // In set order.
    const std::vector<InputInterpreter*>& Interpreters() const { return interpreters; }

protected:
    virtual void SetupInterpreters() = 0;

private:
    friend class InputConfig;

    InputClass type;
    std::vector<InputInterpreter*> interpreters;
    std::map<std::type_index, std::unique_ptr<InputInterpreter>> cachedInterpreters;
    // Classes whose dependencies are being added, to name a cycle instead of recursing forever.
    std::vector<InputClass> adding;
    // Destroyed interpreters live on with the context, as a raise in progress may still call
    // the handlers it started with.
    std::vector<std::unique_ptr<InputInterpreter>> destroyed;
};

} // namespace Brasswick::Input
