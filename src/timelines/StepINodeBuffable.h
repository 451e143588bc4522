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
// gone by then. On its own it does nothing and is done in its first frame. A step that expects
// an element and misses it is done in the frame after: with one error when the unit is gone or
// has no world HUD, with the HUD's warning when the HUD lacks the element (a unit's interface
// HUD, which holds its buff list, is made only once a battle camera and HUD layer exist).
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
    // The first HUD element of kind T; when missing, an error or a warning (see above) and the
    // step ends next frame.
    template <class T>
    T* Expect(std::string_view what);

    void ReportMissing(std::string_view what);

private:
    Brasswick::Engine::ObjectRef<Entities::Node> node;
    std::string unitName;
    StepSubjectMissing missing;
    // The HUD warned of a missing element: the step ends in the next frame.
    bool elementMissing = false;
};

} // namespace Cindral::Dungeon::Timelines
