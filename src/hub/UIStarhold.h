#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Hub {

class UIStarholdNav;

// The hub interface's root: the switch between the hub screens and their sectors, the glitch,
// and the hub lock. (The root's start, switch and glitch are being built; these statics are
// what other hub widgets read.)
class UIStarhold : public Brasswick::Engine::Component {
public:
    // Set while a modal window, a dialogue or a scripted sequence owns the hub: the hub's
    // buttons and widgets do nothing.
    static inline bool isLocked = false;
    // The live root; none outside the hub.
    static inline Brasswick::Engine::ObjectRef<UIStarhold> instance;
    // The hub's navigation bar while the hub is loaded; reads none once it unloads.
    static inline Brasswick::Engine::ObjectRef<UIStarholdNav> uiNav;

    static bool IsLocked() { return isLocked; }
    static void IsLocked(bool value) { isLocked = value; }

    // The first hub screen of type T under the live root, inactive ones included; null without
    // a root or such a screen.
    template <class T>
    static T* GetWindow()
    {
        UIStarhold* root = instance.Get();
        if (!root) return nullptr;
        const std::vector<T*> found = root->GetGameObject()->template GetComponentsInChildren<T>(true);
        return found.empty() ? nullptr : found.front();
    }
};

} // namespace Cindral::Hub
