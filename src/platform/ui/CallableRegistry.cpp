/*
 * Keeps a table from component and method name to a callable that takes a target object and one
 * argument. Register fills it and refuses duplicates, Find reads it, and RegisterBuiltIns adds the
 * toolkit's own entries through the same path that game code uses.
 */
#include "platform/ui/CallableRegistry.h"

#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace Brasswick::Engine {

bool CallableRegistry::Register(std::string component, std::string method, int argumentKind, Method call)
{
    auto key = std::make_pair(std::move(component), std::move(method));
    if (methods.contains(key)) {
        // Read from the key, because the two parameters were moved into it and no longer hold the
        // names.
        Log::Error("UI callable " + key.first + "." + key.second + " is already registered");
        return false;
    }
    methods.emplace(std::move(key), Entry{argumentKind, std::move(call)});
    return true;
}

const CallableRegistry::Method* CallableRegistry::Find(std::string_view component, std::string_view method,
                                                       int* argumentKind)
{
    const auto it = methods.find(std::make_pair(std::string(component), std::string(method)));
    if (it == methods.end()) return nullptr;
    if (argumentKind) *argumentKind = it->second.kind;
    // Points into the map's node, so later registrations do not invalidate it.
    return &it->second.call;
}

void CallableRegistry::MissingComponent(const std::string& component, const GameObject& target)
{
    Log::Error("UI callback: \"" + target.Name() + "\" has no " + component);
}

void CallableRegistry::RegisterBuiltIns()
{
    // The first built-in stands for the whole set: once it is registered, repeat calls do nothing
    // and log no duplicates.
    if (Find("GameObject", "SetActive")) return;
    // The kind must match the type taken by std::get: 1 is bool in CallArgument, and an argument
    // holding another type would throw std::bad_variant_access.
    Register("GameObject", "SetActive", 1, [](GameObject& o, const CallArgument& a) { o.SetActive(std::get<bool>(a)); });
    RegisterMethod<Label>("Label", "SetText", 4,
                          [](Label& l, const CallArgument& a) { l.SetText(std::get<std::string>(a)); });
    RegisterMethod<Selectable>("Selectable", "SetInteractable", 1,
                               [](Selectable& s, const CallArgument& a) { s.SetInteractable(std::get<bool>(a)); });
    RegisterMethod<Slider>("Slider", "SetValue", 3, [](Slider& s, const CallArgument& a) { s.SetValue(std::get<float>(a)); });
    RegisterMethod<Toggle>("Toggle", "SetIsOn", 1, [](Toggle& t, const CallArgument& a) { t.SetIsOn(std::get<bool>(a)); });
    RegisterMethod<Image>("Image", "SetFillAmount", 3,
                          [](Image& i, const CallArgument& a) { i.SetFillAmount(std::get<float>(a)); });
}

} // namespace Brasswick::Engine
