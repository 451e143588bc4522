#pragma once

#include "framework/Delegates/Delegate.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <vector>

namespace Brasswick::Animation {
class StateMachineRandom;
}
namespace Brasswick::Engine {
class Lifetime;
class Transform;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Scene {

// The elite guard's jump-pack flame: its state lights the renderer's point
// "POINT_VFX_SENTINEL_JETPACK" while it plays. With "isRandom" the flame follows the state's
// random picker instead: a picked variant listed in "values" lights it, any other puts it out.
// Leaving the state puts it out, unless another jump-pack state has taken over since. The hook
// listens to its picker once, however often its state is entered.
class StateMachineVexilSentinelJetpack : public Brasswick::Engine::StateMachineBehaviour {
public:
    static constexpr const char* POINT = "POINT_VFX_SENTINEL_JETPACK";

    Brasswick::Engine::ObjectRef<Dungeon::Entities::Node> node;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform> point;
    bool isRandom = false;
    std::vector<int> values;

    StateMachineVexilSentinelJetpack();
    ~StateMachineVexilSentinelJetpack() override;

    // Whether this hook is the last jump-pack state entered (by any unit) and still exists.
    bool IsCurrentHandler() const;
    // For tests: no hook is the current handler.
    static void ResetShared();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void OnStateEnter(Brasswick::Engine::Animator& animator, const Brasswick::Engine::AnimatorStateInfo& state) override;
    void OnStateExit(Brasswick::Engine::Animator& animator, const Brasswick::Engine::AnimatorStateInfo& state) override;

private:
    // The last jump-pack hook entered, held weakly: hooks die with their animators.
    static inline const StateMachineVexilSentinelJetpack* currentHandler = nullptr;
    static inline std::weak_ptr<const int> currentHandlerAlive;

    void Picked(int index);
    void SetPoint(bool on);
    void Unsubscribe();

    std::shared_ptr<const int> alive;
    Brasswick::Animation::StateMachineRandom* picker = nullptr;
    std::weak_ptr<const Brasswick::Engine::Lifetime> pickerAlive;
    Brasswick::Delegates::Delegate<int> onPicked{this, &StateMachineVexilSentinelJetpack::Picked};
};

} // namespace Cindral::Scene
