/*
 * Builds the sound and text steps that announce an attack out of turn; the caller has to play
 * them.
 */
#include "actions/SkillableAnnouncement.h"

#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/util/Color.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

namespace Cindral::Dungeon::Actions {

namespace {
constexpr const char* kSfxOpportunity = "event:/SFX/M_Sfx_Opportunity";
constexpr float kTextDuration = 2.0f;
constexpr Brasswick::Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
} // namespace

// The term is translated here, so a language change before the steps run does not alter the text.
std::vector<std::shared_ptr<Blackbox::Steps::IStep>> SkillableAnnouncement::Steps(Entities::INodeSkillable* unit,
                                                                                    const char* term)
{
    // Without a unit or node the sound step gets a null object; both steps are still returned.
    Entities::Node* node = unit ? unit->Get() : nullptr;
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(unit, kTextDuration);
    text->SetLine2(Brasswick::Engine::LocalizationManager::Translate(term), kWhite);
    // The sound stands first in the list, ahead of the text.
    return {std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotAttached>(kSfxOpportunity,
                                                                               node ? node->GetGameObject() : nullptr),
            std::move(text)};
}

} // namespace Cindral::Dungeon::Actions
