#include "timelines/StepHUDINodeTextInfoShow.h"

#include "entities/ColorConstant.h"
#include "entities/INodeDestroyable.h"
#include "entities/INode.h"
#include "entities/INodePlayerExtensions.h"
#include "entities/Node.h"
#include "helpers/NodeName.h"
#include "timelines/TextInfoPanel.h"
#include "ui/hud/HUDTextInfo.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

namespace {

const Brasswick::Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

StepHUDINodeTextInfoShow::StepHUDINodeTextInfoShow(Entities::INode* node, float duration)
    : node(node), nodeComponent(node ? node->Get() : nullptr), nodeName(Config::NodeName::Of(node)), duration(duration)
{
}

StepHUDINodeTextInfoShow& StepHUDINodeTextInfoShow::SetLine1(std::string text, Brasswick::Engine::Color color)
{
    line1 = std::move(text);
    color1 = color;
    return *this;
}

StepHUDINodeTextInfoShow& StepHUDINodeTextInfoShow::SetLine2(std::string text, Brasswick::Engine::Color color)
{
    line2 = std::move(text);
    color2 = color;
    return *this;
}

StepHUDINodeTextInfoShow& StepHUDINodeTextInfoShow::SetLine3(std::string text, Brasswick::Engine::Color color)
{
    line3 = std::move(text);
    color3 = color;
    return *this;
}

StepHUDINodeTextInfoShow& StepHUDINodeTextInfoShow::SetLine(std::string text, Brasswick::Engine::Color color)
{
    const bool damageLine = !lineHealth.empty() || !lineEnergetic.empty() || !linePhysical.empty();
    if (line1.empty() && !damageLine) return SetLine1(std::move(text), color);
    if (line2.empty()) return SetLine2(std::move(text), color);
    if (line3.empty()) return SetLine3(std::move(text), color);
    return *this;
}

StepHUDINodeTextInfoShow& StepHUDINodeTextInfoShow::SetLineDamage(std::string text, Grids::DamageConstant::DAMAGE_TYPE type)
{
    using DAMAGE_TYPE = Grids::DamageConstant::DAMAGE_TYPE;
    // White stands only for types without a damage line of their own; the three cases below
    // replace it.
    color1 = WHITE;
    switch (type) {
        case DAMAGE_TYPE::HEALTH:
            lineHealth = std::move(text);
            color1 = Entities::ColorConstant::health;
            break;
        case DAMAGE_TYPE::HEALTH_ENERGETIC:
            lineEnergetic = std::move(text);
            color1 = Entities::ColorConstant::armorEnergetic;
            break;
        case DAMAGE_TYPE::HEALTH_PHYSICAL:
            linePhysical = std::move(text);
            color1 = Entities::ColorConstant::armorPhysical;
            break;
        default: line1 = std::move(text); break;
    }
    return *this;
}

StepHUDINodeTextInfoShow& StepHUDINodeTextInfoShow::SetDead(bool value)
{
    dead = value;
    return *this;
}

StepHUDINodeTextInfoShow& StepHUDINodeTextInfoShow::SetFriendlyFire(bool value)
{
    friendlyFire = value;
    return *this;
}

Cindral::Dungeon::UI::HUDTextInfo* StepHUDINodeTextInfoShow::GetHud() const { return hud.Get(); }

void StepHUDINodeTextInfoShow::Start()
{
    Entities::INode* live = nodeComponent.Get() ? node : nullptr;
    Cindral::Dungeon::UI::HUDTextInfo* panel = TextInfoPanel::Of(live);
    // Stored before the null test, so GetHud returns null after a miss and not a panel from
    // before.
    hud = panel;
    if (!panel) {
        TextInfoPanel::ReportMissing(*this, nodeName);
        missingPanel = true;
        return;
    }
    // Enemies show their texts at the panel's origin until they have been in the data-net's
    // main range; the player's own units and what cannot be damaged keep the pivot.
    if (const auto* destroyable = dynamic_cast<const Entities::INodeDestroyable*>(node)) {
        if (!Entities::INodePlayerExtensions::IsCindral(destroyable)) {
            panel->SetBasePosition(destroyable->GetHasBeenInMainLumivell());
        }
    }
    if (!line1.empty()) {
        panel->SetLine1(line1, color1);
        panel->ShowLine1(duration);
    }
    if (!linePhysical.empty()) {
        panel->SetLinePhysical(linePhysical, color1);
        panel->ShowLineDamagePhysical(duration);
    }
    if (!lineEnergetic.empty()) {
        panel->SetLineEnergy(lineEnergetic, color1);
        panel->ShowLineDamageEnergy(duration);
    }
    if (!lineHealth.empty()) {
        panel->SetLineHealth(lineHealth, color1);
        panel->ShowLineDamageHealth(duration);
    }
    if (!line2.empty()) {
        panel->SetLine2(line2, color2);
        panel->ShowLine2(duration);
    }
    if (!line3.empty()) {
        panel->SetLine3(line3, color3);
        panel->ShowLine3(duration);
    }
    // Both marks are passed even when false, so a mark left on the panel by an earlier step does
    // not carry over to this text.
    panel->SetDead(dead);
    panel->SetFriendlyFire(friendlyFire);
}

bool StepHUDINodeTextInfoShow::Update(float)
{
    // Without a panel the lane goes on from the next frame.
    if (!missingPanel) return true;
    missingPanel = false;
    return false;
}

} // namespace Cindral::Dungeon::Timelines
