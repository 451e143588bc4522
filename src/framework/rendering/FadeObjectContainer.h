#pragma once

#include "platform/physics/RaycastHit.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <array>
#include <optional>
#include <vector>

namespace Brasswick::Rendering {

class FadeObject;

// One piece of fading scenery: fades its FadeObjects together, and links the neighbouring
// pieces across it into a group. Its origin is the centre of its active colliders on the Fade
// layer (the last one in child order); a piece without one has none.
// Content fields: "aloneObject", "searchLength", "blockAttachedSearch".
class FadeObjectContainer : public Engine::Component {
public:
    static constexpr std::size_t kMaxRayHits = 10;

    // Never links to neighbours and is never taken by a ray search (the overlap still may).
    bool aloneObject = false;
    float searchLength = 3.0f;
    // Does not search, and a search that reaches it ends after taking it.
    bool blockAttachedSearch = false;

    void Show(float duration);
    void Hide(float duration);
    // The live neighbours of the last search.
    std::vector<FadeObjectContainer*> GetAttachedObjects() const;
    // Walks from the origin both ways across the piece (the cross of its forward axis and
    // world up), collecting each chain of neighbours; repeats are removed.
    void SearchAttachedFadeObjects();

    std::optional<glm::vec3> Origin() const;
    // Whether one of its active Fade-layer colliders' bounds holds the point.
    bool BoundsContain(const glm::vec3& point) const;
    const std::vector<Engine::ObjectRef<FadeObject>>& FadeObjects() const { return fadeObjects; }

    void LoadFields(const Engine::FieldReader& fields) override;

protected:
    void Awake() override;

private:
    void SearchAlong(glm::vec3 point, const glm::vec3& direction);
    FadeObjectContainer* FindNeighbour(const glm::vec3& point, const glm::vec3& direction);
    bool IsAttached(const FadeObjectContainer* container) const;

    std::vector<Engine::ObjectRef<FadeObject>> fadeObjects;
    std::vector<Engine::ObjectRef<FadeObjectContainer>> attachedObjects;
    std::array<Engine::RaycastHit, kMaxRayHits> hitInfosFadeObjects{};
};

} // namespace Brasswick::Rendering
