/*
 * Picks sound paths for a commander's animation state and hands them to StateMachineSoundPlayer
 * with a delay. Both state hooks lead through PlayAll to Choose, which walks up from the
 * animator's object to learn what kind of unit it is on. Choose works from the loaded fields and
 * the live animator and keeps no state, so each trigger is decided afresh.
 */
#include "scene/StateMachineForgewrightSfx.h"

#include "entities/NodeForgewright.h"
#include "entities/NodeForgewrightData.h"
#include "entities/NodeKyrathiForgewright.h"
#include "framework/Animation/StateMachineSoundPlayer.h"
#include "hub/ForgewrightInfo.h"
#include "platform/animation/Animator.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <nlohmann/json.hpp>

namespace Cindral::Scene {

void StateMachineForgewrightSfx::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    triggerOnEnter = fields.GetBool("triggerOnEnter", triggerOnEnter);
    triggerOnExit = fields.GetBool("triggerOnExit", triggerOnExit);
    delay = fields.GetFloat("delay", delay);
    disableForKyrathi = fields.GetBool("disableForKyrathi", disableForKyrathi);
    sfx = fields.GetString("sfx", sfx);
    overrideAxe = fields.GetBool("overrideAxe", overrideAxe);
    sfxAxe = fields.GetString("sfxAxe", sfxAxe);
    sfxNoAxe = fields.GetString("sfxNoAxe", sfxNoAxe);
    overrideForgewrightModel = fields.GetBool("overrideForgewrightModel", overrideForgewrightModel);
    overrideKyrathiModel = fields.GetBool("overrideKyrathiModel", overrideKyrathiModel);
    kyrathi1Sfx = fields.GetString("kyrathi1Sfx", kyrathi1Sfx);
    kyrathi2Sfx = fields.GetString("kyrathi2Sfx", kyrathi2Sfx);
    // Without the key the present list stays; a null value empties it, and an array replaces it
    // entry by entry.
    if (!fields.Has("forgewrightSfx")) return;
    const nlohmann::json& list = fields.Json().at("forgewrightSfx");
    forgewrightSfx.clear();
    if (list.is_null()) return;
    if (!list.is_array()) fields.Fail("forgewrightSfx", "expected a list of { \"forgewright\", \"sfx\" }");
    for (const nlohmann::json& entry : list) {
        // These checks rely on Fail not returning, since the lines after them dereference the
        // iterators being checked.
        if (!entry.is_object()) fields.Fail("forgewrightSfx", "expected a list of { \"forgewright\", \"sfx\" }");
        const auto guid = entry.find("forgewright");
        const auto path = entry.find("sfx");
        if (guid == entry.end() || !guid->is_string()) fields.Fail("forgewrightSfx", "an entry names no \"forgewright\" GUID");
        if (path != entry.end() && !path->is_string()) fields.Fail("forgewrightSfx", "an entry's \"sfx\" is not a text");
        auto info = fields.ResolveAsset<Hub::ForgewrightInfo>(*guid, "forgewrightSfx");
        if (!info) fields.Fail("forgewrightSfx", "no commander identity " + guid->get<std::string>());
        // An entry without "sfx" is kept with an empty path, so its commander matches but plays
        // nothing for it.
        forgewrightSfx.push_back({std::move(info), path != entry.end() ? path->get<std::string>() : std::string()});
    }
}

std::vector<std::string> StateMachineForgewrightSfx::Choose(const Brasswick::Engine::Animator& animator) const
{
    const Brasswick::Engine::GameObject* object = animator.GetGameObject();
    if (!object) return {};
    // The sect check comes first, as its rules win over the identity list. With neither sect flag
    // set, a sect commander falls through to the rules below.
    if (auto* sect = object->GetComponentInParent<Dungeon::Entities::NodeKyrathiForgewright>(true)) {
        if (disableForKyrathi) return {};
        if (overrideKyrathiModel) return {sect->GetKyrathiIndex() == 0 ? kyrathi1Sfx : kyrathi2Sfx};
    }
    if (overrideForgewrightModel) {
        if (auto* commander = object->GetComponentInParent<Dungeon::Entities::NodeForgewright>(true)) {
            const auto record = commander->GetNodeForgewrightData();
            // A commander without a record gets a null identity, which matches no entry. The
            // result is then an empty list, not a fallback to the general sounds.
            const auto identity = record ? record->info : nullptr;
            std::vector<std::string> paths;
            for (const ForgewrightSfx& entry : forgewrightSfx) {
                // This compares shared pointers, so a match needs the very same ForgewrightInfo
                // object, not one with equal contents.
                if (identity && entry.forgewright == identity) paths.push_back(entry.sfx);
            }
            return paths;
        }
    }
    std::vector<std::string> paths;
    // The axe sound adds to the general one: with HasAxe at 1.0 the result is sfxAxe then sfx, and
    // at 0.0 it is sfxNoAxe then sfx.
    if (overrideAxe) paths.push_back(animator.GetFloat("HasAxe") > 0.0f ? sfxAxe : sfxNoAxe);
    paths.push_back(sfx);
    return paths;
}

void StateMachineForgewrightSfx::PlayAll(Brasswick::Engine::Animator& animator) const
{
    for (std::string& path : Choose(animator)) {
        if (path.empty()) continue;
        // Each path gets the same delay, counted from the trigger, so several paths are not spaced
        // out one after another. The move is fine because Choose returned a list of its own.
        Brasswick::Animation::StateMachineSoundPlayer::PlayPathAfter(std::move(path), delay, animator);
    }
}

void StateMachineForgewrightSfx::OnStateEnter(Brasswick::Engine::Animator& animator, const Brasswick::Engine::AnimatorStateInfo&)
{
    if (triggerOnEnter) PlayAll(animator);
}

void StateMachineForgewrightSfx::OnStateExit(Brasswick::Engine::Animator& animator, const Brasswick::Engine::AnimatorStateInfo&)
{
    if (triggerOnExit) PlayAll(animator);
}

} // namespace Cindral::Scene
