#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

#include <string>
#include <string_view>

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
class Node;
class NodeHUD;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Base of the steps that show a unit's buffs on its world HUD. The unit is kept by its node and
// found again when the step plays; its name is taken when the step is queued, as the unit may be
// gone by then. On its own it does nothing and is done in its first frame; a step that reports
// its HUD element missing is done in the frame after.
class StepINodeBuffable : public Blackbox::Steps::Step {
public:
    explicit StepINodeBuffable(Entities::INodeBuffable* nodeBuffable);

    const std::string& GetUnitName() const { return unitName; }
    // The unit's node while it lives.
    Entities::Node* GetNode() const { return node.Get(); }

protected:
    void Start() override {}
    bool Update(float deltaTime) override;
    void End() override {}

    // The unit while it lives, or null.
    Entities::INodeBuffable* NodeBuffable() const;
    // The unit's world HUD, or null.
    Entities::NodeHUD* Hud() const;
    // The first HUD element of kind T, or null without a word (the buff icons' steps).
    template <class T>
    T* FindQuietly() const;
    // The first HUD element of kind T; when missing, one error and the step ends next frame.
    template <class T>
    T* Expect(std::string_view what);

    void ReportMissing(std::string_view what);

private:
    Brasswick::Engine::ObjectRef<Entities::Node> node;
    std::string unitName;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
