/*
 * Sends each message to stderr and then to the registered listeners, in the order they were added.
 * The flags, the listeners and the id counter live in one shared state that every method reaches
 * through State(). The enabled flag is tested first and stops both outputs; the stderr flag
 * affects only the first.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace Brasswick::Engine {

namespace {

struct LogState {
    bool enabled = true;
    bool stderrEnabled = true;
    int nextId = 1;
    std::vector<std::pair<Log::ListenerId, Log::Listener>> listeners;
};

LogState& State()
{
    // Built on first use, so logging works even from another file's static initialisers.
    static LogState state;
    return state;
}

} // namespace

const char* LogTypeName(LogType type)
{
    switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
    }
    // Reached only by a value outside the enumerators.
    return "Log";
}

void Log::Message(LogType type, std::string_view message, std::string_view stackTrace)
{
    LogState& state = State();
    if (!state.enabled) {
        return;
    }
    if (state.stderrEnabled) {
        // The length is passed explicitly because a string_view need not end in a NUL.
        std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(message.size()), message.data());
        if (!stackTrace.empty()) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(stackTrace.size()), stackTrace.data());
        }
    }
    if (state.listeners.empty()) {
        return;
    }
    const std::string text(message);
    const std::string trace(stackTrace);
    // Copy so a listener may add or remove listeners while it runs.
    const auto listeners = state.listeners;
    // A listener removed during this loop still receives the current message; one added during it
    // starts with the next.
    for (const auto& entry : listeners) {
        entry.second(text, trace, type);
    }
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::IsEnabled() { return State().enabled; }
void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }

Log::ListenerId Log::AddListener(Listener listener)
{
    LogState& state = State();
    const ListenerId id = state.nextId++;
    state.listeners.emplace_back(id, std::move(listener));
    return id;
}

// An unknown or already removed id changes nothing.
void Log::RemoveListener(ListenerId id)
{
    auto& listeners = State().listeners;
    for (auto it = listeners.begin(); it != listeners.end(); ++it) {
        if (it->first == id) {
            listeners.erase(it);
            return;
        }
    }
}

// The id counter is not reset, so an id from before cannot match a listener added later.
void Log::Reset()
{
    LogState& state = State();
    state.enabled = true;
    state.stderrEnabled = true;
    state.listeners.clear();
}

} // namespace Brasswick::Engine
