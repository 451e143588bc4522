#include "hub/UIStarholdEndMissionVexilItem.h"

#include "entities/EntityControllableDataBase.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "saves/GameplayConfig.h"

namespace Cindral::Hub {

void UIStarholdEndMissionVexilItem::Populate(const Dungeon::Entities::EntityControllableDataBase& definition, TYPE value)
{
    if (kills == 0) GetGameObject()->SetActive(false);
    kind = value;
    ++kills;
    counter = Boot::GameplayConfig::GetVexilKilledBonus(definition.GetResourceEndMissionScore(), kills);
}

void UIStarholdEndMissionVexilItem::Show(const Dungeon::Entities::EntityControllableDataBase& definition)
{
    text = Brasswick::Engine::LocalizationManager::Translate(definition.unitName) + "   x" + std::to_string(kills)
           + "   +" + std::to_string(counter);
    if (auto* label = GetGameObject()->GetComponent<Brasswick::Engine::Label>()) label->SetText(text);
    if (shown) return;
    shown = true;
    GetGameObject()->SetActive(true);
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundShow);
}

} // namespace Cindral::Hub
