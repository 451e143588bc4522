#include "hub/UIStarholdEndMissionTroopItem.h"

#include "entities/EntityControllableDataBase.h"
#include "entities/EntityLife.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/EntityData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "saves/GameplayConfig.h"

namespace Cindral::Hub {

namespace {
constexpr Brasswick::Engine::Color kAlive{0.93f, 0.89f, 0.84f, 1.0f};
constexpr Brasswick::Engine::Color kLost{0.5f, 0.48f, 0.5f, 1.0f};
} // namespace

void UIStarholdEndMissionTroopItem::Populate(const EntityData& troop, int lifeCurrent)
{
    life = lifeCurrent;
    int maximum = 0;
    refund = 0;
    if (const auto& definition = troop.baseData) {
        maximum = definition->life.GetRawMax(Dungeon::Entities::EntityLife::TYPE::HEALTH);
        refund = Boot::GameplayConfig::GetTroopLifeNoctrineBonus(life, maximum, definition->GetMissionDeploymentCost());
    }
    text = troop.GetName() + "   " + std::to_string(life) + "/" + std::to_string(maximum) + "   +"
           + std::to_string(refund);
    if (auto* label = GetGameObject()->GetComponent<Brasswick::Engine::Label>()) {
        label->SetText(text);
        label->SetColor(life > 0 ? kAlive : kLost);
    }
    GetGameObject()->SetActive(false);
}

void UIStarholdEndMissionTroopItem::Show()
{
    GetGameObject()->SetActive(true);
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundShow);
}

} // namespace Cindral::Hub
