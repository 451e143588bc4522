#pragma once

// The node HUD a unit or map object built by hand in a test carries, as the shipped units do:
// the floating text panel and the unit marks as world elements, and the interface HUD (life bar,
// buffs) that the battle's HUD layer anchors once there is one.

#include "entities/Node.h"
#include "entities/NodeHUDBattle.h"
#include "platform/scene/GameObject.h"

#include <string>
#include <vector>

namespace UnitNodeHud {

// The world elements every shipped unit template lists.
inline const std::vector<std::string>& Elements()
{
    static const std::vector<std::string> elements{
        "HUD/ElementTextInfo", "HUD/Hoverable",  "HUD/Selectable",    "HUD/Warning", "HUD/Opportunity",
        "HUD/TacticalPointBar", "HUD/AimTarget", "HUD/FOVDistance", "HUD/Reanimate", "HUD/TacticalPointGain"};
    return elements;
}

// Gives the object its node HUD, made and initialised at once, and hands it to the object's node.
inline Cindral::Dungeon::Entities::NodeHUDBattle* Give(Brasswick::Engine::GameObject& object)
{
    auto* hud = object.AddComponent<Cindral::Dungeon::Entities::NodeHUDBattle>();
    hud->templateHudInUi = "UI/Battle/UnitHud";
    hud->huds = Elements();
    hud->Prepare();
    hud->Initialize();
    if (auto* node = object.GetComponent<Cindral::Dungeon::Entities::Node>()) node->SetHud(hud);
    return hud;
}

} // namespace UnitNodeHud
