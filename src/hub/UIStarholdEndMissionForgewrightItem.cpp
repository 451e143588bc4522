/*
 * Fills a commander's item in the mission report from its record and the run's result: life bar,
 * portrait and the malus owed to lost life. Populate refuses a missing record or identity first,
 * then makes the bar, bounds the life and picks the living or the dead look. The bar, the
 * portrait, the count and the validity flag are shared with the base unit item.
 */
#include "hub/UIStarholdEndMissionForgewrightItem.h"

#include "data/Attribute.h"
#include "data/AttributeHPMax.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "saves/GameplayConfig.h"
#include "ui/input/ControllerManager.h"

#include <algorithm>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Dungeon::UI::ControllerManager;

Brasswick::Engine::Image* UIStarholdEndMissionForgewrightItem::Border() const
{
    return ChildPath::Find<Brasswick::Engine::Image>(*GetGameObject(), border);
}

// Populate calls this itself, so the bar's template and scale follow the controller in use at that
// moment.
void UIStarholdEndMissionForgewrightItem::Initialize()
{
    const bool mouse = ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::MOUSE;
    MakeLifeBar(mouse ? kLifeMouse : kLifeOther, mouse ? 1.0f : kLifeScaleOther);
}

void UIStarholdEndMissionForgewrightItem::Populate(ForgewrightData* forgewright,
                                                   const Deployment::ForgewrightDataResult& result)
{
    if (!forgewright) return Invalidate("a commander result without its record");
    const auto info = forgewright->GetInfo();
    if (!info) return Invalidate("commander '" + forgewright->GetName() + "' has no identity (ForgewrightInfo)");
    // Set only after both checks, since everything below relies on the record and its identity.
    valid = true;
    Initialize();
    // The maximum is raised to at least 0 first, because std::clamp needs its upper bound not
    // below its lower one. With a maximum of 40, a stored life of 55 becomes 40 and one of -3
    // becomes 0.
    lifeMax = std::max(0, Dungeon::Data::Attribute::ToInt(
                              forgewright->attributes.GetValue<Dungeon::Data::AttributeHPMax>()));
    life = std::clamp(result.currentLife, 0, lifeMax);
    dead = result.dead;
    ShowLife(life, lifeMax);
    // The look follows the result's own flag, not a life of 0.
    if (dead) {
        DeadEffect(*forgewright);
    } else if (auto* image = Portrait()) {
        image->SetSpriteByName(info->avatarEnabled);
        image->SetMaterialName(info->matAvatar);
    }
    // Worked out from the bounded life, for the dead as well as the living; the maximum goes
    // first, then the current life.
    malus = Boot::GameplayConfig::GetForgewrightLifeNoctrineMalus(lifeMax, life);
    Count(malus, true);
    SetContainerShown(false);
}

void UIStarholdEndMissionForgewrightItem::DeadEffect(ForgewrightData& forgewright)
{
    const auto info = forgewright.GetInfo();
    if (auto* image = Portrait(); image && info) image->SetSpriteByName(info->avatarDisabled);
    // With no disabled sprite named, the border keeps the one it has.
    if (auto* image = Border(); image && !disabledBorder.empty()) image->SetSpriteByName(disabledBorder);
}

void UIStarholdEndMissionForgewrightItem::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStarholdEndMissionUnitItem::LoadFields(fields);
    border = fields.GetString("border", border);
    disabledBorder = fields.GetString("disabledBorder", disabledBorder);
}

void UIStarholdEndMissionForgewrightItem::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIStarholdEndMissionUnitItem::CheckFieldPaths(fields);
    ChildPath::Check<Brasswick::Engine::Image>(fields, *GetGameObject(), "border", border, "Image");
}

} // namespace Cindral::Hub
