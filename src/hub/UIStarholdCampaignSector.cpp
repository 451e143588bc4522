/*
 * Draws one sector's widget from its configuration and the player's current save, in a single pass
 * through Populate. The save's story is boiled down to three flags (unlocked, available, done),
 * and the steps after that turn the flags and the configuration into sprites, texts, colours and
 * visibility. Widgets are looked up by child path on each call, so LoadFields has to fill the
 * paths first, and a widget that isn't found is skipped.
 */
#include "hub/UIStarholdCampaignSector.h"

#include "entities/SectorConfig.h"
#include "hub/Mission.h"
#include "localization/I2LocalizationManager.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/Character.h"

#include <algorithm>

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Field = UIStarholdCampaignSector::Field;

// The entries stand in the order of Field, because Part uses the enum value as index into paths.
// The assertion below compares only the counts, so two swapped entries would still compile.
constexpr ChildPath::Field kFields[] = {
    ChildPath::Holding<Image>("sectorImage", "Image"),
    ChildPath::Holding<Image>("portraitImage", "Image"),
    ChildPath::Holding<Label>("sectorName", "Label"),
    ChildPath::Holding<Label>("sectorDescription", "Label"),
    {"portraitContainer"},
    {"awakeningContainer"},
    ChildPath::Holding<Image>("awakeningGauge", "Image"),
    ChildPath::Holding<Image>("deathImage", "Image"),
};
static_assert(std::size(kFields) == static_cast<std::size_t>(Field::COUNT));

void SetActive(GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

// Null when there is no save, no hub data in it or no story yet.
Saves::SaveDataStarholdStory* CurrentStory()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    return state && state->dataStarhold ? state->dataStarhold->story.get() : nullptr;
}

} // namespace

GameObject* UIStarholdCampaignSector::Part(Field field) const
{
    return ChildPath::FindObject(*GetGameObject(), paths[static_cast<int>(field)]);
}

void UIStarholdCampaignSector::Populate(const std::shared_ptr<Dungeon::Entities::SectorConfig>& config)
{
    if (!config) {
        Brasswick::Engine::Log::Warning("[UIStarholdCampaignSector] '" + GetGameObject()->Name() +
                                        "': no sector configuration, left as it was");
        return;
    }
    Saves::SaveDataStarholdStory* story = CurrentStory();
    // Without a story all three flags stay false, so the sector is drawn as locked.
    bool unlocked = false;
    bool available = false;
    bool done = false;
    if (story) {
        const auto& sectors = story->GetUnlockedSectors();
        // The search compares pointers: the caller must pass the very configuration object the
        // story lists, as an equal copy would count as locked.
        unlocked = std::find(sectors.begin(), sectors.end(), config) != sectors.end();
        available = mission && story->IsMissionAvailable(mission);
        done = mission && story->IsMissionDone(mission.get());
    }

    if (auto* name = Part<Label>(Field::sectorName)) {
        name->SetRichText(Boot::I2LocalizationManager::TranslateAndFormat(config->sectorTitle));
        name->SetColor(config->sectorColor);
        name->GetGameObject()->SetActive(unlocked);
    }
    if (auto* image = Part<Image>(Field::sectorImage)) {
        image->SetSpriteByName(config->sectorIllustration);
        image->SetColor(unlocked ? Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}
                                 : Brasswick::Engine::Color{kLockedGrey, kLockedGrey, kLockedGrey, 1.0f});
    }
    // The portrait and the note further down exclude each other: an unlocked sector shows one of
    // them, depending on available, and a locked sector shows neither.
    SetActive(Part(Field::portraitContainer), unlocked && available);
    // A sector without a boss keeps the sprite and material the portrait already had.
    if (auto* portrait = Part<Image>(Field::portraitImage); portrait && config->sectorBoss) {
        portrait->SetSpriteByName(config->sectorBoss->portrait);
        portrait->SetMaterialName(config->sectorBoss->matPortrait);
    }
    if (auto* description = Part<Label>(Field::sectorDescription)) {
        description->SetRichText(Boot::I2LocalizationManager::TranslateAndFormat(kAwakeningInProgress));
        description->GetGameObject()->SetActive(unlocked && !available);
    }
    SetActive(Part(Field::awakeningContainer), false);
    if (auto* fill = Part<Image>(Field::awakeningGauge)) {
        const int sum = story ? story->GetBossAwakeningPercentComplete(config->sector) : 0;
        // Converted before dividing, since integer division would drop the fraction: a sum of 7
        // fills 0.7 of the gauge.
        fill->SetFillAmount(static_cast<float>(sum) / 10.0f);
    }
    // Depends on the mission alone, not on unlocked.
    SetActive(Part(Field::deathImage), done);
}

void UIStarholdCampaignSector::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Without a current content registry the mission keeps its value; Populate treats a null
    // mission as neither available nor done.
    if (fields.Has("mission") && Brasswick::Engine::ContentRegistry::Current()) mission = fields.GetAsset<Mission>("mission");
    ChildPath::Load(fields, kFields, paths);
}

void UIStarholdCampaignSector::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckAll(fields, *GetGameObject(), kFields, paths);
}

} // namespace Cindral::Hub
