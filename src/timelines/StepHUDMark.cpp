/*
 * Lookups shared by the HUD mark steps: each gives a live object or null, and the unit lookups
 * also report what was missing, which Update then reads to decide when the step ends.
 */
#include "timelines/StepHUDMark.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "entities/NodeHUD.h"
#include "timelines/UnitLifeBar.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/hud/HUDManager.h"

namespace Cindral::Dungeon::Timelines {

Entities::NodeHUD* StepHUDMark::UnitHud(const Brasswick::Engine::ObjectRef<Entities::Node>& node, std::string_view unitName)
{
    Entities::Node* live = node.Get();
    if (!live) {
        Missing("unit '" + std::string(unitName) + "'");
        return nullptr;
    }
    Entities::NodeHUD* hud = live->GetHud();
    if (!hud) Missing("node HUD of '" + std::string(unitName) + "'");
    return hud;
}

UI::HUDEntityLife* StepHUDMark::LifeBar(const UnitLifeBar& bar)
{
    UI::HUDEntityLife* life = bar.Get();
    // A bar still awaiting its interface gives null without a report, so callers must test the
    // pointer, not IsMissing.
    if (!life && !bar.AwaitsInterface()) Missing("life bar of '" + bar.Name() + "'");
    return life;
}

Entities::NodeHUD* StepHUDMark::WorldHud() { return UI::HUDManager::HUDWorld(); }

Entities::Node* StepHUDMark::NodeOf(Entities::INode* unit) { return unit ? unit->Get() : nullptr; }

bool StepHUDMark::Update(float)
{
    // With nothing reported the step is done at once; otherwise missing.Done() decides.
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
