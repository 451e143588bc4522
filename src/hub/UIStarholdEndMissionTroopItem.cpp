/*
 * Fills the report line of one troop: the record and its definition are checked first, then come
 * the life bar, the portrait and the refund counter, and the container stays hidden until the base
 * class's Show.
 */
#include "hub/UIStarholdEndMissionTroopItem.h"

#include "entities/EntityControllableDataBase.h"
#include "entities/EntityLife.h"
#include "hub/EntityData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "saves/GameplayConfig.h"
#include "ui/input/ControllerManager.h"

#include <algorithm>

namespace Cindral::Hub {

using Dungeon::UI::ControllerManager;

void UIStarholdEndMissionTroopItem::Initialize()
{
    const bool mouse = ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::MOUSE;
    MakeLifeBar(kLifePosition, mouse ? 1.0f : kLifeScaleOther);
}

void UIStarholdEndMissionTroopItem::Populate(const EntityData* troop, int lifeCurrent)
{
    // Cleared before the checks, so a fill that fails does not keep the refund of an earlier one.
    refund = 0;
    if (!troop) return Invalidate("a troop result without its record");
    const auto& definition = troop->baseData;
    if (!definition) return Invalidate("troop '" + troop->GetName() + "' has no definition");
    valid = true;
    // Has to come before ShowLife, which does nothing while there is no bar.
    Initialize();
    const int maximum = definition->life.GetRawMax(Dungeon::Entities::EntityLife::TYPE::HEALTH);
    // Life below zero counts as 0, both on the bar and in the refund: -5 is treated as 0.
    life = std::max(0, lifeCurrent);
    if (auto* image = Portrait()) {
        image->SetSpriteByName(definition->sprAvatar);
        image->SetMaterialName(definition->matAvatar);
    }
    ShowLife(life, maximum);
    SetContainerShown(false);
    refund = Boot::GameplayConfig::GetTroopLifeNoctrineBonus(life, maximum, definition->GetMissionDeploymentCost());
    Count(refund, false);
}

} // namespace Cindral::Hub
