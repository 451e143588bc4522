#include "hub/UIStarholdEndMissionForgewrightItem.h"

#include "data/Attribute.h"
#include "data/AttributeHPMax.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/ForgewrightData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "saves/GameplayConfig.h"

#include <algorithm>

namespace Cindral::Hub {

namespace {
constexpr Brasswick::Engine::Color kAlive{0.93f, 0.89f, 0.84f, 1.0f};
constexpr Brasswick::Engine::Color kDead{0.5f, 0.48f, 0.5f, 1.0f};
} // namespace

void UIStarholdEndMissionForgewrightItem::Populate(ForgewrightData& forgewright,
                                                   const Deployment::ForgewrightDataResult& result)
{
    lifeMax = std::max(0, Dungeon::Data::Attribute::ToInt(
                              forgewright.attributes.GetValue<Dungeon::Data::AttributeHPMax>()));
    life = std::clamp(result.currentLife, 0, lifeMax);
    dead = result.dead;
    malus = Boot::GameplayConfig::GetForgewrightLifeNoctrineMalus(lifeMax, life);
    text = forgewright.GetName() + "   " + std::to_string(life) + "/" + std::to_string(lifeMax) + "   "
           + std::to_string(malus);
    if (auto* label = GetGameObject()->GetComponent<Brasswick::Engine::Label>()) {
        label->SetText(text);
        label->SetColor(dead ? kDead : kAlive);
    }
    GetGameObject()->SetActive(false);
}

void UIStarholdEndMissionForgewrightItem::Show()
{
    GetGameObject()->SetActive(true);
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundShow);
}

} // namespace Cindral::Hub
