/*
 * Drives one behaviour instance through runs, with running, paused, hasRun and status as the
 * shared state. StartRun only sets those flags; the nodes are first run by the next LateUpdate,
 * through Tick. A tick that yields a final result goes to Finish, which tells the end handlers and
 * then restarts or disables the component. StopRun ends a run early by aborting the root, and
 * calls no end handler. A paused run keeps running set, so resuming it only clears paused.
 */
#include "platform/behaviour/BehaviourTree.h"

#include "platform/behaviour/BehaviourNode.h"
#include "platform/behaviour/ExternalBehaviour.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <exception>

namespace Brasswick::Engine {

BehaviourTree::BehaviourTree() = default;

BehaviourTree::~BehaviourTree()
{
    // The instance is shared and may since have been given to another component, whose back
    // pointer must stay.
    if (behaviour && behaviour->tree == this) {
        behaviour->tree = nullptr;
    }
}

void BehaviourTree::SetExternalBehaviour(std::shared_ptr<ExternalBehaviour> value)
{
    const bool wasRunning = running;
    StopRun();
    if (behaviour && behaviour->tree == this) {
        behaviour->tree = nullptr;
    }
    behaviour = std::move(value);
    if (behaviour) {
        behaviour->tree = this;
    }
    // With hasRun cleared, the first run on the new instance skips the reset in StartRun.
    hasRun = false;
    status = TaskStatus::Inactive;
    if (wasRunning) {
        StartRun();
    }
}

void BehaviourTree::Initialize()
{
    if (behaviour) {
        behaviour->ResetValues();
    }
}

void BehaviourTree::StartRun()
{
    if (hasRun && settings.resetValuesOnRestart && behaviour) {
        behaviour->ResetValues();
    }
    hasRun = true;
    running = true;
    paused = false;
    status = TaskStatus::Running;
}

void BehaviourTree::StopRun()
{
    if (running && behaviour && behaviour->Root()) {
        behaviour->Root()->Abort();
    }
    running = false;
    paused = false;
    // Only Running is cleared, so a finished run's Success or Failure can still be read after a
    // later stop.
    if (status == TaskStatus::Running) {
        status = TaskStatus::Inactive;
    }
}

void BehaviourTree::EnableBehaviour()
{
    if (!Enabled()) {
        SetEnabled(true);  // OnEnable resumes or starts as the settings say
    }
    // SetEnabled may already have resumed or started the run through OnEnable; this covers what is
    // left, such as startWhenEnabled being off or Start not having come yet.
    if (paused) {
        paused = false;
    } else if (!running) {
        StartRun();
    }
}

void BehaviourTree::DisableBehaviour(bool pause)
{
    // A paused run still passes this test, so a call without pause stops it.
    if (!running) {
        return;
    }
    if (pause) {
        paused = true;
    } else {
        StopRun();
    }
}

void BehaviourTree::Start()
{
    componentStarted = true;
    // hasRun keeps a run that EnableBehaviour began, and that ended before Start, from being
    // repeated here.
    if (settings.startWhenEnabled && !running && !hasRun) {
        StartRun();
    }
}

void BehaviourTree::OnEnable()
{
    // The first start waits for Start, so whoever adds the component can set it up first.
    if (paused) {
        paused = false;
    } else if (settings.startWhenEnabled && !running && componentStarted) {
        StartRun();
    }
}

void BehaviourTree::OnDisable()
{
    DisableBehaviour(settings.pauseWhenDisabled);
}

void BehaviourTree::OnDestroy()
{
    StopRun();
}

void BehaviourTree::LoadFields(const FieldReader& fields)
{
    settings.startWhenEnabled = fields.GetBool("startWhenEnabled", settings.startWhenEnabled);
    settings.pauseWhenDisabled = fields.GetBool("pauseWhenDisabled", settings.pauseWhenDisabled);
    settings.restartWhenComplete = fields.GetBool("restartWhenComplete", settings.restartWhenComplete);
    settings.resetValuesOnRestart = fields.GetBool("resetValuesOnRestart", settings.resetValuesOnRestart);
    settings.logTaskChanges = fields.GetBool("logTaskChanges", settings.logTaskChanges);
}

void BehaviourTree::LateUpdate()
{
    if (running && !paused) {
        Tick();
    }
}

void BehaviourTree::Tick()
{
    BehaviourNode* root = behaviour ? behaviour->Root() : nullptr;
    if (!root) {
        Finish(TaskStatus::Failure);
        return;
    }
    TaskStatus result = TaskStatus::Failure;
    try {
        result = root->Run();
    } catch (const std::exception& failure) {
        const GameObject* object = GetGameObject();
        Log::Exception("Behaviour '" + behaviour->Name() + "' on '" + (object ? object->Name() : std::string())
                       + "' threw: " + failure.what() + "; the run ends with Failure");
        root->Abort();
        result = TaskStatus::Failure;
    }
    if (result != TaskStatus::Running) {
        Finish(result);
    }
}

void BehaviourTree::Finish(TaskStatus result)
{
    // Cleared before the handlers run, so that EnableBehaviour called from one starts a new run,
    // and so that SetEnabled(false) below finds nothing to pause or stop.
    running = false;
    status = result;
    // Handlers may subscribe or unsubscribe while the event goes out; they see this list.
    const auto handlers = endHandlers;
    for (const auto& [id, handler] : handlers) {
        handler(*this, result);
    }
    if (running) {
        return;  // a handler started a new run
    }
    if (settings.restartWhenComplete && IsActiveAndEnabled()) {
        StartRun();
    } else if (Enabled()) {
        SetEnabled(false);
    }
}

BehaviourTree::HandlerId BehaviourTree::SubscribeEnd(EndHandler handler)
{
    const HandlerId id = nextHandlerId++;
    endHandlers.emplace_back(id, std::move(handler));
    return id;
}

void BehaviourTree::UnsubscribeEnd(HandlerId id)
{
    std::erase_if(endHandlers, [id](const auto& entry) { return entry.first == id; });
}

} // namespace Brasswick::Engine
