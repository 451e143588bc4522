#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "tools/AnimViewerCaster.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Label;
class Routine;
} // namespace Brasswick::Engine

namespace Cindral::Tools {

class AnimViewerEntity;

// The makers' animation viewer: shows one model at a time, plays its events with a caption,
// and goes on to the next model at the end of the list or on Space. Two stand-in models play
// the attacker around the hurts. Fields (paths below this object): "animationNameUI" and
// "entityNameUI" (labels), "UIContainer", "marker", "entities" (a list), "placeHolderRange",
// "placeHolderMelee". While it lives the random animation states show the variant it forces;
// it gives the game its random picks back when it goes.
class AnimViewer : public Brasswick::Engine::Component {
public:
    static inline AnimViewer* instance = nullptr;

    AnimViewer();
    ~AnimViewer() override;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> animationNameUI;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> entityNameUI;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> UIContainer;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> marker;
    std::vector<Brasswick::Engine::ObjectRef<AnimViewerEntity>> entities;
    int progression = 0;
    Brasswick::Engine::ObjectRef<AnimViewerEntity> placeHolderRange;
    Brasswick::Engine::ObjectRef<AnimViewerEntity> placeHolderMelee;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Hides the last model and starts the next; past the end only counts up.
    void Next();
    // Every entity below the viewer (inactive ones too) that has a node and an animator, the
    // stand-ins left out.
    void AutoFindEntities();

    static void SetAnimationName(const std::string& name);
    static void SetEntityName(const std::string& name);
    static void Blink(const AnimViewerEntity* entity);
    static void ResetPlaceHolders();
    static Brasswick::Engine::Routine PlayCaster(CASTER caster, float delay);
    static Brasswick::Engine::Routine PlayAttackMelee();
    static Brasswick::Engine::Routine PlayAttackMeleeDodge();
    static Brasswick::Engine::Routine PlayAttackRange();
    static Brasswick::Engine::Routine PlayHurtMelee(float delay);
    static Brasswick::Engine::Routine PlayHurtRange(float delay);
    Brasswick::Engine::Routine DisplayBlink();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void Caption(Brasswick::Engine::Label* label, Brasswick::Engine::GameObject* scaled, const std::string& name);
    static Brasswick::Engine::Routine Attack(bool range, float seconds);
    // The viewer's range or melee stand-in; null, with one warning per viewer, when it has none.
    static AnimViewerEntity* PlaceHolder(bool range);

    std::string animationNamePath;
    std::string entityNamePath;
    std::string containerPath;
    std::string markerPath;
    std::vector<std::string> entityPaths;
    std::string rangePath;
    std::string meleePath;
    bool savedIsRandom = true;
    int savedForceIndex = 0;
    bool started = false;
    bool warnedPlaceHolder = false;
};

} // namespace Cindral::Tools
