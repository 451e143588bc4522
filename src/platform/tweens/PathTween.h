#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Brasswick::Engine {

// Moves a transform's world position along straight segments from where it is at the start
// through the given points (free in all three axes). The ease applies to the distance along
// the whole path. OnWaypoint gets the index of each given point when it is reached, once per
// loop. With orientToPath the transform faces along the segment it is on, turning about the
// vertical only. Speed-based: units per second along the path.
class PathTween : public Tween {
public:
    PathTween(Transform& transform, std::vector<glm::vec3> points, float duration, bool orientToPath);

protected:
    bool Begin() override;
    void Evaluate(float eased, float linear, int loop) override;
    float Distance() const override { return total; }
    void ApplyEnd() override;

private:
    glm::vec3 PointAt(float distance, int& segment) const;

    ObjectRef<Transform> transform;
    std::vector<glm::vec3> points;
    // Path nodes: the start position, then the given points; cumulative length at each.
    std::vector<glm::vec3> nodes;
    std::vector<float> lengths;
    float total = 0.0f;
    int reached = 0;  // nodes reached in the current loop (the start counts as one)
    int lastLoop = 0;
    bool orient;
};

} // namespace Brasswick::Engine
