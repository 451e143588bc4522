#include "timelines/StepHUDMark.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "entities/NodeHUD.h"
#include "platform/core/Log.h"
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
    if (!hud) {
        // A grid entity that shows nothing over itself (a stage prop, a test body): as the life
        // bar lookup does, a warning and nothing to show.
        Brasswick::Engine::Log::Warning("[HUD] '" + std::string(unitName) + "' has no node HUD: its mark is not shown");
    }
    return hud;
}

UI::HUDEntityLife* StepHUDMark::LifeBar(const UnitLifeBar& bar)
{
    UI::HUDEntityLife* life = bar.Get();
    if (!life && bar.Unit() && !bar.HasNodeHud()) return nullptr;
    if (!life && !bar.AwaitsInterface()) Missing("life bar of '" + bar.Name() + "'");
    return life;
}

Entities::NodeHUD* StepHUDMark::WorldHud() { return UI::HUDManager::HUDWorld(); }

Entities::Node* StepHUDMark::NodeOf(Entities::INode* unit) { return unit ? unit->Get() : nullptr; }

bool StepHUDMark::Update(float)
{
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
