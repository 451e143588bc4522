/*
 * Maps signal names to authored calls and runs them when the PlayableDirector on the same object
 * sends a signal. LoadFields fills the map, CheckFieldPaths checks its targets, and the
 * subscription lasts from OnEnable to OnDisable.
 */
#include "platform/timeline/SignalReceiver.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/CallArgument.h"

#include <nlohmann/json.hpp>

namespace Brasswick::Engine {

void SignalReceiver::LoadFields(const FieldReader& fields)
{
    // Loading again replaces the earlier reactions instead of adding to them.
    reactions.clear();
    if (!fields.Has("signals")) return;
    const std::optional<FieldReader> signals = fields.Nested("signals");
    if (!signals || !signals->Json().is_object()) fields.Fail("signals", "expected an object of signal names to calls");
    for (const auto& [name, calls] : signals->Json().items()) {
        PersistentCalls loaded;
        loaded.Load(*signals, name);
        reactions[name] = std::move(loaded);
    }
}

void SignalReceiver::CheckFieldPaths(const FieldReader& fields) const
{
    if (!GetGameObject()->GetComponent<PlayableDirector>()) {
        fields.Fail("signals", "no PlayableDirector on '" + GetGameObject()->Name() + "' sends the signals");
    }
    if (reactions.empty()) return;
    // Reactions exist only if LoadFields found the signals field, so the nested reader is expected
    // to be there.
    const std::optional<FieldReader> signals = fields.Nested("signals");
    for (const auto& [name, calls] : reactions) calls.CheckTargets(*signals, name, *GetGameObject());
}

bool SignalReceiver::Receive(const std::string& signal)
{
    const auto found = reactions.find(signal);
    if (found == reactions.end()) return false;
    found->second.Invoke(GetGameObject(), CallArgument{});
    return true;
}

void SignalReceiver::OnEnable()
{
    auto* director = GetGameObject()->GetComponent<PlayableDirector>();
    // A listener of 0 means not subscribed; the test prevents a second subscription that would run
    // every call twice.
    if (!director || listener) return;
    // The callback captures this, so OnDisable has to remove it.
    listener = director->AddSignalListener([this](const std::string& signal) { Receive(signal); });
}

void SignalReceiver::OnDisable()
{
    auto* director = GetGameObject()->GetComponent<PlayableDirector>();
    if (director && listener) director->RemoveSignalListener(listener);
    // Back to 0 so that the next OnEnable subscribes again.
    listener = 0;
}

} // namespace Brasswick::Engine
