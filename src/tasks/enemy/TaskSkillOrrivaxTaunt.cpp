/*
 * Concludes the skill first, then centres the camera on the boss and shows its next taunt as a
 * story message with its name displayed. The position in the list of sentences lives in the boss's
 * record, so successive uses walk through the lines in order.
 */
#include "tasks/enemy/TaskSkillOrrivaxTaunt.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "entities/VexilOrrivaxDataBase.h"
#include "localization/I2LocalizationManager.h"
#include "platform/util/Color.h"
#include "tasks/battle/BattleManager.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepUIStoryMainShow.h"
#include "ui/StoryManager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Enemy::Tasks {

Brasswick::Engine::Routine TaskSkillOrrivaxTaunt::Execute()
{
    // Runs ahead of the boss check, so the skill is concluded even when no taunt follows.
    co_yield TaskINodeSkillableSkillExecute::Execute();
    auto* boss = dynamic_cast<Entities::NodeVexilOrrivax*>(item);
    if (!boss) co_return;

    if (Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera()) {
        AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(camera, boss->GetCenterPosition(), CAMERA_TOLERANCE));
    }

    Entities::NodeVexilOrrivaxData& record = boss->OrrivaxRecord();
    const auto* definition = dynamic_cast<const Entities::VexilOrrivaxDataBase*>(record.GetDefinition());
    const int line = record.tauntIndex;
    // With no definition or no line left, the use ends here, after the camera step has been
    // queued.
    if (!definition || line < 0 || line >= static_cast<int>(definition->tauntSentences.size())) co_return;
    const auto index = static_cast<std::size_t>(line);

    auto name = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(boss, -1.0f);
    name->SetLine1(Cindral::Boot::I2LocalizationManager::TranslateAndFormat(definition->unitName), Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    AppendStep(name);

    UI::StoryManager::StoryMessage message;
    message.character = definition->tauntCharacter;
    // A boss authored without a speaking character says its line under its own name and face.
    if (!message.character) {
        message.name = definition->unitName;
        message.portrait = definition->sprAvatar;
    }
    message.text = definition->tauntSentences[index];
    // A line without its own sound entry plays as any story message does.
    if (index < definition->tauntSentencesEvent.size() && !definition->tauntSentencesEvent[index].empty()) {
        message.dialogEvent = definition->tauntSentencesEvent[index];
        message.oneSoundEventOnly = true;
    }
    std::vector<UI::StoryManager::StoryMessage> story{std::move(message)};
    AppendStep(std::make_shared<Timelines::StepUIStoryMainShow>(std::move(story)));
    // Advances only once a line is queued. With 3 sentences, indices 0 to 2 each play once; at 3
    // the bounds check stops later uses.
    ++record.tauntIndex;

    // The name is hidden only after the story has played through.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(boss));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
