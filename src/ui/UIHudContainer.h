#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <vector>

namespace Cindral::UI {

class UIHud;

// The screen layer that holds the interface HUDs of one view (battle or exploration); its
// object is their parent.
class UIHudContainer : public Brasswick::Engine::Component {
public:
    void Add(UIHud* hud);
    // Nothing for a HUD it does not hold.
    void Remove(const UIHud* hud);
    bool Contains(const UIHud* hud) const;
    // The live HUDs it holds, in the order added.
    std::vector<UIHud*> GetHuds() const;

private:
    std::vector<Brasswick::Engine::ObjectRef<UIHud>> huds;
};

} // namespace Cindral::UI
