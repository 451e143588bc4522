#pragma once

#include "framework/Delegates/Event.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class Animator;
class Routine;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Tools {

class AnimViewerEvent;

// A model the animation viewer reviews, or one of its stand-in attackers: the list of events
// it plays and the flags that shape its base list. Fields: "entityName", "node" and "animator"
// (paths below this object; empty: this object), "parameters" (a list of { "name", "value" }),
// the event lists "events", "afterReset", "beforeBase", "specialEvents" (see
// AnimViewerEventReader), "skipBase", "canRevive", "blink", "noPushback", "walkSpeed",
// "walkDistance", "nbIdles", "nbDodges", "nbReanimates".
class AnimViewerEntity : public Brasswick::Engine::Component {
public:
    struct AnimatorParameter {
        std::string name;
        float value = 0.0f;
    };
    using EventList = std::vector<std::shared_ptr<AnimViewerEvent>>;

    AnimViewerEntity();
    ~AnimViewerEntity() override;

    std::string entityName;
    Brasswick::Engine::ObjectRef<Dungeon::Entities::Node> node;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> animator;
    std::vector<AnimatorParameter> parameters;
    EventList events;
    EventList afterReset;
    EventList beforeBase;
    EventList specialEvents;
    Brasswick::Delegates::Event<> OnEnd;
    bool skipBase = false;
    bool canRevive = true;
    bool blink = true;
    bool noPushback = false;
    float walkSpeed = 2.0f;
    float walkDistance = 2.0f;
    int progression = 0;
    int nbIdles = 1;
    // Kept for the stored settings; nothing reads it.
    int nbDodges = 1;
    int nbReanimates = 1;
    Brasswick::Engine::RoutineHandle currentAnimation;
    std::shared_ptr<AnimViewerEvent> animViewerEvent;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Appends beforeBase, specialEvents and (unless skipBase) the base list to events. Runs
    // once, when the component wakes.
    void Setup();
    // Caption, parameters, then the whole list (AnimationCoroutine).
    void Launch();
    Brasswick::Engine::Routine AnimationCoroutine();
    // The first event answering to `name`, played and awaited; ends at once when none does.
    Brasswick::Engine::Routine PlayEvent(std::string name);
    void SetParameters();
    // The afterReset list inserted right after the current event.
    void OnAnimatorReset();
    // Finds the node and animator its paths name, when they are not set yet.
    void ResolveParts();
    // Starts an event's routine on this entity, keeping the event alive while it runs.
    Brasswick::Engine::RoutineHandle StartEventRoutine(const std::shared_ptr<AnimViewerEvent>& event,
                                                       Brasswick::Engine::Routine routine);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    std::string nodePath;
    std::string animatorPath;
    // The node's listeners hear its model parts' clip events.
    void BindNode();

    bool setUp = false;
    bool nodeBound = false;
};

} // namespace Cindral::Tools
