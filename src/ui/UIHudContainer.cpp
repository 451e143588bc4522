/*
 * Keeps a list of HUD references without duplicates; adding and removing both drop the entries of
 * destroyed HUDs, and the readers skip them.
 */
#include "ui/UIHudContainer.h"

#include "ui/UIHud.h"

#include <algorithm>

namespace Cindral::UI {

void UIHudContainer::Add(UIHud* hud)
{
    if (!hud || Contains(hud)) return;
    // Entries of HUDs destroyed meanwhile go first, so the list does not grow with dead ones.
    std::erase_if(huds, [](const Brasswick::Engine::ObjectRef<UIHud>& held) { return !held; });
    huds.emplace_back(hud);
}

void UIHudContainer::Remove(const UIHud* hud)
{
    // A null hud removes just the dead entries.
    std::erase_if(huds, [&](const Brasswick::Engine::ObjectRef<UIHud>& held) { return !held || held.Get() == hud; });
}

bool UIHudContainer::Contains(const UIHud* hud) const
{
    // Null is refused first, because the reference of a destroyed HUD also yields null and would
    // match it.
    return hud && std::any_of(huds.begin(), huds.end(),
                              [&](const Brasswick::Engine::ObjectRef<UIHud>& held) { return held.Get() == hud; });
}

std::vector<UIHud*> UIHudContainer::GetHuds() const
{
    std::vector<UIHud*> live;
    for (const auto& held : huds) {
        if (UIHud* hud = held.Get()) live.push_back(hud);
    }
    return live;
}

} // namespace Cindral::UI
