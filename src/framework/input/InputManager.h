#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputClass.h"
#include "framework/input/InputContext.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Brasswick::Input {

class IInputTickable;
class InputConfig;
class InputInterpreter;
class InputProvider;

// The static input manager of a mission: ticked by its tickable, it lets the provider raise
// each frame's raw codes, and keeps four context slots whose contexts' interpreters are the
// only ones that hear them (slot 0 the main context, 1 the camera, 2 the empty context, 3 the
// configuration's always-on context). Misuse throws std::invalid_argument with a message.
class InputManager {
public:
    static constexpr std::size_t SLOT_COUNT = 4;

    // Throws "[InputManager] There is no config" or "[InputManager] There is no priovider"
    // (so spelt) and changes nothing. A manager still initialised is destroyed first, keeping
    // the subscribers of both events.
    static void Initialize(IInputTickable* tickable, std::shared_ptr<InputConfig> config,
                           std::shared_ptr<InputProvider> provider);
    static void Destroy();

    // Nothing before Initialize or after Destroy. An unregistered class fails with
    // "[InputManager] The context + <class> cannot be found" (so written) and the slot keeps
    // its context; an index outside 0..3 is an error too.
    static void SetContext(const InputClass& type, std::size_t index);
    template <class T>
    static void SetContext(std::size_t index)
    {
        SetContext(InputClass::Of<T>(), index);
    }
    // Slots 0, 1, 2... in list order, each by its context's class; null entries leave their
    // slot as it is. More than four contexts is an error and changes nothing.
    static void SetAllContexts(const std::vector<InputContext*>& contexts);
    // The four slots in order; empty when not initialised.
    static std::vector<InputContext*> GetAllContexts();
    template <class T>
    static bool HasContext()
    {
        return HasContext(typeid(T));
    }

    // The configuration's context of that class, in a slot or not. Before Initialize or after
    // Destroy: "[InputManager] There is no config".
    static InputContext* Get(const InputClass& type);
    template <class TContext>
    static TContext* Get()
    {
        return static_cast<TContext*>(Get(InputClass::Of<TContext>()));
    }
    // How tasks reach an interpreter to subscribe to its events.
    template <class TContext, class TInterpreter>
    static TInterpreter* Get()
    {
        return Get<TContext>()->template Get<TInterpreter>();
    }

    // Drops the subscribers of every interpreter of the context; nothing without a config.
    static void CleanEvents(const InputClass& type);
    template <class TContext>
    static void CleanEvents()
    {
        CleanEvents(InputClass::Of<TContext>());
    }
    // The same for the contexts of the four slots.
    static void CleanAllEvents();

    static void SetProviderActive(bool active);
    // The per-frame entry, subscribed to the tickable.
    static void Update(float delta);
    // The slots and their interpreters, for the developer console; "" when not initialised.
    static std::string ContextsToString();

    static void AddOnInitialize(Delegates::Delegate<> handler) { OnInitialize.Add(std::move(handler)); }
    static void RemoveOnInitialize(const Delegates::Delegate<>& handler) { OnInitialize.Remove(handler); }
    static void AddOnUpdateContext(Delegates::Delegate<> handler) { OnUpdateContext.Add(std::move(handler)); }
    static void RemoveOnUpdateContext(const Delegates::Delegate<>& handler) { OnUpdateContext.Remove(handler); }

    static bool IsInitialized() { return isEnabled; }
    static std::size_t SlotCount() { return isEnabled ? SLOT_COUNT : 0; }

private:
    static bool HasContext(const std::type_info& type);
    // Destroy's steps up to the fresh slots; the event subscribers stay.
    static void Release();

    static inline IInputTickable* tickable = nullptr;
    static inline std::shared_ptr<InputConfig> config;
    static inline std::shared_ptr<InputProvider> provider;
    static inline std::array<InputContext*, SLOT_COUNT> activeContests{};
    static inline bool isEnabled = false;
    static inline Delegates::Event<> OnInitialize;
    static inline Delegates::Event<> OnUpdateContext;
    static inline int listenerId = 0;
};

} // namespace Brasswick::Input
