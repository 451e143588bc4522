#pragma once

#include "framework/input/InputClass.h"

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace Brasswick::Input {

class InputContext;

// The registry of every context of a game, one instance per context class, and the class of
// the always-on context. A concrete configuration calls Setup from its own constructor: the
// base constructor cannot reach the overrides.
class InputConfig {
public:
    InputConfig();
    virtual ~InputConfig();
    InputConfig(const InputConfig&) = delete;
    InputConfig& operator=(const InputConfig&) = delete;

    // SetupContexts, then keeps SetupContextAll's class.
    void Setup();

    // Sets the context's interpreters up, then records it under its class; a second context
    // of one class is an error.
    template <class T>
    T* AddContext()
    {
        return static_cast<T*>(AddContext(std::make_unique<T>(), InputClass::Of<T>()));
    }
    InputContext* AddContext(std::unique_ptr<InputContext> context, const InputClass& type);

    // Null when the class was never registered.
    InputContext* GetContext(const InputClass& type) const;
    template <class T>
    T* GetContext() const
    {
        return static_cast<T*>(GetContext(InputClass::Of<T>()));
    }

    const InputClass& ContextAllType() const { return contextAllType; }
    // The registered classes in the order they were added.
    const std::vector<InputClass>& ContextClasses() const { return order; }
    void Destroy();

protected:
    virtual void SetupContexts() = 0;
    // Registers the always-on context and answers its class.
    virtual InputClass SetupContextAll() = 0;

private:
    std::map<std::type_index, std::unique_ptr<InputContext>> contexts;
    InputClass contextAllType;
    std::vector<InputClass> order;
    // Destroyed contexts live on with the configuration (see InputContext::destroyed).
    std::vector<std::unique_ptr<InputContext>> destroyed;
};

} // namespace Brasswick::Input
