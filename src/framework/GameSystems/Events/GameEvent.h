#pragma once

#include "framework/Delegates/Delegate.h"
#include "framework/GameSystems/Events/GameEventBase.h"
#include "framework/GameSystems/Events/GameEventEntry.h"
#include "framework/GameSystems/Events/GameEventSystem.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Brasswick::GameSystems::Events {

// A typed event asset; T is the concrete event type, Args its zero to four payload types.
// A trigger calls the entries from the newest to the oldest, each only when its guards hold.
// It walks a snapshot: entries added meanwhile wait for the next trigger, entries removed
// meanwhile are skipped. A failure inside a guard or callback reaches the caller of Trigger.
// Listening to or triggering an event type whose asset is not listed in the registry throws
// std::logic_error naming the type.
template <class T, class... Args>
class GameEvent : public GameEventBase<T> {
    static_assert(sizeof...(Args) <= 4, "a game event carries at most four values");

public:
    using Entry = GameEventEntry<Args...>;
    using Callback = Delegates::Delegate<Args...>;

    // Authored; nothing here reads it.
    bool deactiveLogs = false;
    std::vector<std::shared_ptr<Entry>> events;

    void Serialize(Engine::Archive& archive) override
    {
        Engine::ContentAsset::Serialize(archive);
        archive.Field("deactiveLogs", deactiveLogs);
    }

    static T* Instance()
    {
        GameEventSystem::Load();
        return ScriptableObjectSingleton<T>::Instance();
    }

    static std::shared_ptr<GameEventData> Listen(const void* listener, Callback callback)
    {
        auto entry = std::make_shared<Entry>(listener, std::move(callback));
        Required().events.push_back(entry);
        return entry;
    }

    // Removes the newest entry of this listener with an equal callback; no match is fine.
    // Unsubscribing runs in teardown paths, so an unlisted type is reported, not thrown.
    static void Unlisten(const void* listener, const Callback& callback)
    {
        T* event = Instance();
        if (!event) {
            Engine::Log::Error(MissingText());
            return;
        }
        auto& events = event->events;
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if ((*it)->listener == listener && (*it)->callback == callback) {
                (*it)->removed = true;
                events.erase(std::next(it).base());
                return;
            }
        }
    }

    // Trigger(values...): a static call like the others. It is a function object because an
    // event without payload would otherwise declare a static Trigger() beside the inherited
    // virtual IGameEvent::Trigger(), which C++ forbids.
    struct TriggerCall {
        void operator()(Args... args) const { TriggerEntries(args...); }
    };
    static constexpr TriggerCall Trigger{};

private:
    void ListenWithoutCallback(const void* listener) override { Listen(listener, Callback()); }
    void UnlistenWithoutCallback(const void* listener) override { Unlisten(listener, Callback()); }
    void TriggerWithDefaults() override { TriggerEntries(std::decay_t<Args>{}...); }

    static void TriggerEntries(Args... args)
    {
        const std::vector<std::shared_ptr<Entry>> snapshot = Required().events;
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            const Entry& entry = **it;
            if (entry.removed || !entry.CanTriggerEvent()) continue;
            if (entry.callback) entry.callback(args...);
        }
    }

    static T& Required()
    {
        T* event = Instance();
        if (!event) throw std::logic_error(MissingText());
        return *event;
    }

    static std::string MissingText()
    {
        return "[GameEvent] " + std::string(T().TypeName()) + " has no instance: it is not listed in availableEvents";
    }
};

} // namespace Brasswick::GameSystems::Events
