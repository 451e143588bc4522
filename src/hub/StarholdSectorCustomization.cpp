/*
 * Puts the commander chosen on the customization screen on the sector's stand and plays its
 * level-up show. Select takes the index from the screen, finds the matching record in the current
 * save and starts a routine that moves the record's model onto the stand. That routine also fills
 * model, which LevelUp relies on, so LevelUp before a successful Select just warns. Both routines
 * pause partway, and model is therefore read through its reference again wherever it is needed
 * after a pause.
 */
#include "hub/StarholdSectorCustomization.h"

#include "entities/StoryLibrary.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/ForgewrightData.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdWindowCustomization.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/StoryDialog.h"
#include "ui/UITutoStoryManager.h"
#include "vfx/VFX.h"
#include "vfx/VFXManager.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;

namespace {

// The pointer is borrowed from the save state and is null when there is no state or it has no hub
// data, so callers test it.
Saves::SaveDataStarhold* CurrentHub()
{
    const auto state = Saves::SaveManager::Get();
    return state ? state->dataStarhold.get() : nullptr;
}

} // namespace

IStarholdWindow* StarholdSectorCustomization::GetWindow()
{
    return UIStarhold::GetWindow<UIStarholdWindowCustomization>();
}

void StarholdSectorCustomization::Select()
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    const auto* library = Dungeon::Entities::StoryLibrary::Instance();
    if (const auto& dialog = library ? library->tutoHubCustomization : nullptr; dialog && hub && hub->story) {
        if (auto* popup = UI::UITutoStoryManager::Find("StarholdSectorCustomization")) {
            popup->TryOpen(UI::UITutoStoryManager::POSITION::MIDDLE, dialog->messages, hub->story->tutoHubCustomization, {});
        }
    }
    // Comes before the early returns below, so the ambience plays even when there is no commander
    // to show.
    StartAmbiance();

    auto* screen = dynamic_cast<UIStarholdWindowCustomization*>(GetWindow());
    if (!screen) return;
    std::shared_ptr<ForgewrightData> forgewright;
    const int index = screen->forgewrightIndex;
    // Both ends are checked before the cast: with 3 records, 0 to 2 pass, while -1 or 3 leaves the
    // record null and ends in the warning below.
    if (hub && hub->team && index >= 0 && index < static_cast<int>(hub->team->forgewrightsData.size())) {
        forgewright = hub->team->forgewrightsData[static_cast<std::size_t>(index)];
    }
    Brasswick::Engine::GameObject* stand = Stand();
    if (!forgewright || !stand) {
        Brasswick::Engine::Log::Warning("[StarholdSectorCustomization] no commander " + std::to_string(index) +
                                        (stand ? "" : " or no stand") + " to show");
        return;
    }
    // The routine takes its own share of the record, which stays alive across the pause even if
    // the save lets it go.
    StartRoutine(CrtPlaceOnStand(forgewright, &stand->GetTransform()));
}

Brasswick::Engine::Routine StarholdSectorCustomization::CrtPlaceOnStand(std::shared_ptr<ForgewrightData> forgewright,
                                                                         Brasswick::Engine::Transform* stand)
{
    model = forgewright->model.Get();
    if (CustomizationForgewrightModel* shown = model.Get()) {
        Brasswick::Engine::Transform* transform = shown->GetTransform();
        // Parented first, because the scale, position and rotation that follow are local and must
        // be measured from the stand.
        transform->SetParent(stand, false);
        transform->SetLocalScale(glm::vec3(1.0f));
        transform->SetLocalPosition(glm::vec3(0.0f));
        transform->SetLocalEulerAngles(glm::vec3(0.0f, kModelYaw, 0.0f));
    }
    co_yield Brasswick::Utils::CustomWaitForNextFrame();
    // Goes through the record, still held here, and not through the raw model pointer taken before
    // the pause. It runs even when there was no model to place.
    forgewright->RefreshModels();
}

Brasswick::Engine::Routine StarholdSectorCustomization::LevelUp()
{
    CustomizationForgewrightModel* shown = model.Get();
    if (!shown) {
        Brasswick::Engine::Log::Warning("[StarholdSectorCustomization] LevelUp: no commander on the stand");
        co_return;
    }
    // A model without an animator skips the prayer but still gets the sound and the effect.
    if (Brasswick::Engine::Animator* animator = shown->Animator()) animator->SetTrigger(kPrayingTrigger);
    Scene::FmodExtensions::SafePlayOneShotAttached(shown->GetGameObject(), kLevelUpSound);
    co_yield Brasswick::Engine::WaitForSeconds(kLevelUpEffectDelay);
    // The model may have been destroyed during the one-second wait, so it is fetched again and the
    // effect is dropped if it is gone.
    shown = model.Get();
    if (!shown) co_return;
    if (auto* effect = Dungeon::Effects::VFXManager::Get<Dungeon::Effects::VFX>(prefabVfxLevelUp)) {
        Dungeon::Effects::VFXManager::Play(effect, shown->GetTransform()->Position(), glm::vec3(0.0f, 1.0f, 0.0f));
    }
}

Brasswick::Engine::GameObject* StarholdSectorCustomization::Stand() const
{
    return ChildPath::FindObject(*GetGameObject(), forgewrightSlot);
}

void StarholdSectorCustomization::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    StarholdSector::LoadFields(fields);
    forgewrightSlot = fields.GetString("forgewrightSlot", forgewrightSlot);
    prefabVfxLevelUp = fields.GetString("prefabVfxLevelUp", prefabVfxLevelUp);
    // The effect is optional: an empty name skips this requirement.
    if (!prefabVfxLevelUp.empty()) fields.RequireTemplate("prefabVfxLevelUp", prefabVfxLevelUp);
}

void StarholdSectorCustomization::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "forgewrightSlot", forgewrightSlot);
}

} // namespace Cindral::Hub
