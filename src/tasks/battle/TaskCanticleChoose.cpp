/*
 * Runs the canticle window as a coroutine that polls two results once a frame: a chosen canticle
 * or the close flag. Activate wires the input handlers that set them and Deactivate unwires them,
 * with the active flag keeping the pair balanced. The first result stands, since both handlers
 * ignore input once either is set. Execute then reports to the end callback and, after a choice,
 * runs TaskCanticleActivate as a child task, passing on the use flag and the commander.
 */
#include "tasks/battle/TaskCanticleChoose.h"

#include "blackbox/Action.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepGameContextAddLayer.h"
#include "blackbox/StepGameContextRemoveLayer.h"
#include "blackbox/StepInputContext.h"
#include "data/ActionErrorConfig.h"
#include "entities/NodeForgewright.h"
#include "entities/StoryLibrary.h"
#include "framework/Delegates/Delegate.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/input/InputManager.h"
#include "helpers/NodeName.h"
#include "hub/Canticle.h"
#include "hub/ObjectiveBattle.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/routines/WaitForSeconds.h"
#include "saves/SaveDataStarholdStory.h"
#include "tasks/battle/TaskCanticleActivate.h"
#include "tasks/battle/TaskTutorialPopup.h"
#include "tasks/buffs/TaskCanticleExecute.h"
#include "timelines/StepUICanticleClose.h"
#include "timelines/StepUICanticleShow.h"
#include "timelines/StepUIErrorMessageMiddleShow.h"
#include "ui/battle/UICanticlesBtnChoose.h"
#include "ui/contexts/GameContextDungeonCanticlePicker.h"
#include "ui/input/InputContextUICanticle.h"
#include "ui/input/InputInterpreterUICanticle.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

using ERROR = Data::ActionErrorConfig::ERROR;
using Brasswick::GameSystems::Contexts::GameContextIndex;

// These are localization keys, not display text; Refuse translates them.
constexpr const char* kTermCognitionFull = "UI/ErrorCognitionGaugeFull";
constexpr const char* kTermNoTarget = "UI/ErrorNoAvailableTarget";
constexpr const char* kTermNoHeal = "UI/ErrorNoTargetToHeal";

// The window's interpreter; none without an input manager or that context.
UI::InputInterpreterUICanticle* Picker()
{
    using Brasswick::Input::InputManager;
    if (!InputManager::IsInitialized()) return nullptr;
    // A failed lookup that throws is turned into null, so callers have a single case to test.
    try {
        return InputManager::Get<UI::InputContextUICanticle, UI::InputInterpreterUICanticle>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

TaskCanticleChoose::TaskCanticleChoose(Canticles canticles, bool use) : canticles(std::move(canticles)), use(use) {}

TaskCanticleChoose::~TaskCanticleChoose()
{
    // A task dropped without its Deactivate must not leave its handlers on the interpreter.
    if (subscribed) Subscribe(false);
}

TaskCanticleChoose& TaskCanticleChoose::SetForgewright(Entities::NodeForgewright* commander)
{
    prayingForgewright = commander;
    return *this;
}

TaskCanticleChoose& TaskCanticleChoose::SetBaseCanticle(bool value)
{
    baseCanticle = value;
    return *this;
}

TaskCanticleChoose& TaskCanticleChoose::OnEnd(std::function<void(bool)> callback)
{
    onEnd = std::move(callback);
    return *this;
}

bool TaskCanticleChoose::Subscribe(bool add)
{
    UI::InputInterpreterUICanticle* picker = Picker();
    // Set before the early return, so it stays false when there was nothing to wire to. A removal
    // clears it even if the interpreter is already gone, and the destructor then does not try
    // again.
    subscribed = add && picker;
    if (!picker) return false;
    using Self = TaskCanticleChoose;
    // Wire adds or removes depending on the flag. A new delegate is built each time, so a removal
    // must name the same object and method as the addition did.
    picker->OnCanticleChooseTriggered.Wire(
        add, Brasswick::Delegates::Delegate<UI::UICanticlesBtnChoose*, Hub::Canticle*>(this, &Self::OnCanticleChooseTriggered));
    picker->OnCanticleCloseTriggered.Wire(add, Brasswick::Delegates::Delegate<>(this, &Self::OnCanticleCloseTriggered));
    return true;
}

void TaskCanticleChoose::Activate()
{
    // A repeated call is ignored; otherwise the handlers would be wired a second time.
    if (active) return;
    active = true;
    if (!Subscribe(true)) {
        // Nothing could ever be chosen: the window closes as soon as it opens.
        Brasswick::Engine::Log::Error("[TaskCanticleChoose] no InputContextUICanticle: the canticle window closes unchosen");
        // Execute then falls through its wait loop at once, tells the callback true and plays
        // nothing.
        close = true;
    }
    Blackbox::BlackboxManager::DeactiveCamera();
    AddAction(Hub::ObjectiveBattle::GetCurrentActiveAction());
}

void TaskCanticleChoose::Deactivate()
{
    // Without a matching Activate there is nothing to undo, so the camera and the objective's
    // action are not touched.
    if (!active) return;
    active = false;
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContextRemoveLayer>(Contexts::GameContextDungeonCanticlePicker::Instance()));
    if (subscribed) Subscribe(false);
    Blackbox::BlackboxManager::ActiveCamera();
    // Choosing a canticle appends no close step in this class, so after a choice the window is
    // closed from here.
    AppendStep(std::make_shared<Timelines::StepUICanticleClose>());
    AddAction(Hub::ObjectiveBattle::GetCurrentDeactiveAction());
}

Brasswick::Engine::Routine TaskCanticleChoose::Execute()
{
    // Builds a trace line while calls are being recorded, with null entries written as none: a
    // canticle named A followed by a null one gives "A,none".
    if (Blackbox::StandInCalls::Recording()) {
        std::string offered;
        for (const auto& canticle : canticles) {
            if (!offered.empty()) offered += ",";
            offered += canticle ? canticle->name : std::string("none");
        }
        Blackbox::StandInCalls::Note("TaskCanticleChoose " + offered + " use=" + (use ? "true" : "false") + " base=" +
                                     (baseCanticle ? "true" : "false") + " commander=" +
                                     (prayingForgewright ? Config::NodeName::Of(prayingForgewright) : std::string("none")));
    }

    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(kSoundOpen));
    AppendStep(std::make_shared<Timelines::StepUICanticleShow>(canticles));
    // The tutorial is awaited before the input context and the picker layer are appended, so the
    // window takes its input after the popup is done.
    if (baseCanticle) {
        auto tutorial = TaskTutorialPopup::FromStory(&Entities::StoryLibrary::tutoBattleCanticle,
                                                     &Saves::SaveDataStarholdStory::tutoBattleCanticle, "tutoBattleCanticle");
        co_yield Task::Execute(std::move(tutorial));
    }
    AppendStep(std::make_shared<Blackbox::Steps::StepInputContext<UI::InputContextUICanticle>>(0));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContextAddLayer>(Contexts::GameContextDungeonCanticlePicker::Instance(),
                                                                          GameContextIndex::MAIN));
    while (!canticleChoose && !close) co_yield Brasswick::Utils::CustomWaitForNextFrame();

    // A closed window skips the pause, as no chosen card has to fly off.
    if (!close) {
        Brasswick::Engine::WaitForSeconds pause(kChosenWait);
        co_yield pause;
    }
    // The callback hears true for a close and false for a choice. A choice therefore runs as
    // pause, callback(false), activation; a close as callback(true) and the end. The test is
    // needed because calling an empty std::function throws.
    if (onEnd) onEnd(close);
    if (close) {
        Blackbox::StandInCalls::Note("TaskCanticleChoose closed");
        co_return;
    }
    // The wait loop ends on a choice or a close, and the close has just returned, so
    // canticleChoose is set from here on.
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskCanticleChoose activate " + canticleChoose->name);
    auto activate = std::make_shared<TaskCanticleActivate>(canticleChoose, use);
    activate->SetForgewright(prayingForgewright);
    co_yield Task::Execute(std::move(activate));
}

void TaskCanticleChoose::OnCanticleChooseTriggered(UI::UICanticlesBtnChoose* button, Hub::Canticle* canticle)
{
    // One choice per window; a card of another list is not this window's.
    if (!active || close || canticleChoose || !canticle) return;
    // Cards are matched by address, so another object with the same name is refused. The match
    // also supplies the shared pointer kept below, as the input hands over a raw one.
    const auto found = std::find_if(canticles.begin(), canticles.end(), [&](const auto& offered) { return offered.get() == canticle; });
    if (found == canticles.end()) return;
    if (const auto& effect = canticle->OnExecute) {
        // The effect must know its canticle before CanExecute can judge it. TaskCanticleActivate
        // repeats both calls before running the effect, so this check leaves nothing it depends
        // on.
        effect->Reset();
        effect->SetCanticle(canticle);
        switch (effect->CanExecute()) {
        case ERROR::NONE: break;
        case ERROR::COGNITION_FULL: Refuse(kTermCognitionFull); return;
        case ERROR::NO_TARGET_AVAILABLE: Refuse(kTermNoTarget); return;
        case ERROR::HP_ALREADY_FULL: Refuse(kTermNoHeal); return;
        // Other errors refuse the card without a message. As with the refusals above,
        // canticleChoose stays empty and the player can pick again.
        default: return;
        }
    }
    // This ends the polling in Execute. The choice counts even when no button came with it.
    canticleChoose = *found;
    if (button) button->Trigger();
}

void TaskCanticleChoose::Refuse(const char* term)
{
    AppendStep(std::make_shared<Timelines::StepUIErrorMessageMiddleShow>(Boot::I2LocalizationManager::TranslateAndFormat(term, {}),
                                                                         kRefusalSeconds));
}

void TaskCanticleChoose::OnCanticleCloseTriggered()
{
    // Once a canticle is chosen a close is ignored, so it cannot cancel the canticle during the
    // pause before it is played.
    if (!active || close || canticleChoose) return;
    AppendStep(std::make_shared<Timelines::StepUICanticleClose>());
    close = true;
}

} // namespace Cindral::Dungeon::Battle::Tasks
