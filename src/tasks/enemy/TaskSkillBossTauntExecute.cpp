/*
 * Plays the next unsaid line of a boss and moves the saved index on by one. Derived classes supply
 * the owner test and the lines, usually through LinesOf, which fills a copy of the texts but
 * points straight at the record's index. Writing through that pointer is what makes the next taunt
 * continue with the following line.
 */
#include "tasks/enemy/TaskSkillBossTauntExecute.h"

#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableData.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "tasks/abilities/AbilitySteps.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepUIStoryMainShow.h"
#include "ui/StoryManager.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {
constexpr float kCameraTolerance = 2.0f;
// Shown until the taunt hides it.
constexpr float kNameUntilHidden = -1.0f;
} // namespace

Entities::IEntity* TaskSkillBossTauntExecute::EntityOf(const Entities::INodeSkillable* owner)
{
    const auto* unit = dynamic_cast<const Entities::NodeControllable*>(owner);
    return unit ? unit->GetEntity() : nullptr;
}

// The owner is const, yet the record comes back writable; LinesOf needs that to hand out a pointer
// to the index.
Entities::NodeControllableData* TaskSkillBossTauntExecute::RecordOf(const Entities::INodeSkillable* owner)
{
    const auto* unit = dynamic_cast<const Entities::NodeControllable*>(owner);
    return unit ? &unit->Record() : nullptr;
}

Brasswick::Engine::Routine TaskSkillBossTauntExecute::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* owner = item;
    // Tested after the base execution, so a skill used by another owner still goes through that
    // part but gets no camera move or line.
    if (!owner || !IsOwnBoss(owner)) co_return;
    AppendStep(AbilitySteps::CameraCentre(owner->GetCenterPosition(), kCameraTolerance));

    const TauntLines lines = ReadLines(owner);
    if (!lines.found || !lines.index) {
        Brasswick::Engine::Log::Warning("[" + ToString() + "] " + Config::NodeName::Of(owner) +
                                        " has no definition or record to taunt from; nothing said");
        co_return;
    }
    const int index = *lines.index;
    // With three sentences, indices 0, 1 and 2 speak and the last one stores 3; later taunts end
    // here, having only moved the camera.
    if (index < 0 || index >= static_cast<int>(lines.sentences.size())) {
        // Past the last line the boss has said everything; a negative index is a bad record.
        if (index < 0) {
            Brasswick::Engine::Log::Warning("[" + ToString() + "] " + Config::NodeName::Of(owner) + ": taunt index " +
                                            std::to_string(index) + " is out of range; nothing said");
        }
        co_return;
    }

    // The name is put up only once a line is certain, so the early exits above have nothing to
    // hide.
    AppendStep(AbilitySteps::WhiteText(owner, kNameUntilHidden, AbilitySteps::Term(lines.unitName.c_str())));
    UI::StoryManager::StoryMessage message;
    message.text = lines.sentences[index];
    message.character = lines.character;
    // A boss without a speaking character still says its line, under its own name and picture.
    if (!message.character) {
        message.name = lines.unitName;
        message.portrait = lines.avatar;
    }
    // The voice list may be shorter: with three sentences and two events, the line at index 2 is
    // shown without a voice event.
    if (index < static_cast<int>(lines.events.size()) && !lines.events[index].empty()) {
        message.oneSoundEventOnly = true;
        message.dialogEvent = lines.events[index];
    }
    std::vector<UI::StoryManager::StoryMessage> story{message};
    AppendStep(std::make_shared<Timelines::StepUIStoryMainShow>(std::move(story)));
    *lines.index = index + 1;

    // The name has no end time of its own, so hiding it has to wait until the dialog and the other
    // steps have played out.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(owner));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
