/*
 * Walks from a decoration to its node, the node HUD and the scan mark, and turns a gap into one
 * logged error and a null result.
 */
#include "timelines/VexilPropsScanMark.h"

#include "entities/Node.h"
#include "entities/NodeHUD.h"
#include "entities/NodeVexilProps.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "ui/hud/HUDNodeVexilPropsScan.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

UI::HUDNodeVexilPropsScan* ScanMark(const char* step, Entities::NodeVexilProps* prop)
{
    // Handled apart because the later message needs the decoration's game object for its name.
    if (!prop) {
        Brasswick::Engine::Log::Error(std::string(step) + ": the decoration is gone; no scan mark changes");
        return nullptr;
    }
    const Entities::Node* node = prop->GetGameObject()->GetComponent<Entities::Node>();
    Entities::NodeHUD* hud = node ? node->GetHud() : nullptr;
    UI::HUDNodeVexilPropsScan* mark = hud ? hud->GetHud<UI::HUDNodeVexilPropsScan>() : nullptr;
    if (!mark) {
        // hud tells the two misses apart: with one the mark is named as missing, without one the
        // node HUD is, even when the node itself is absent.
        Brasswick::Engine::Log::Error(std::string(step) + ": '" + prop->GetGameObject()->Name() + "' has no " +
                                      (hud ? "scan mark in its node HUD" : "node HUD") + "; no scan mark changes");
    }
    return mark;
}

} // namespace Cindral::Dungeon::Timelines
