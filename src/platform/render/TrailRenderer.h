#pragma once

#include "platform/render/LineRenderer.h"

#include <deque>

namespace Brasswick::Engine {

// A line that follows its object: while emitting, each frame adds the object's position (when
// it moved at least minVertexDistance), and points older than `time` seconds fall off.
// Content fields: the line's, plus time, minVertexDistance, emitting.
class TrailRenderer : public LineRenderer {
public:
    float time = 0.5f;
    float minVertexDistance = 0.1f;
    bool emitting = true;

    // Drops every point.
    void Clear();
    void LoadFields(const FieldReader& fields) override;

protected:
    void LateUpdate() override;

private:
    struct Point {
        glm::vec3 position;
        double born;
    };
    std::deque<Point> trail;
};

} // namespace Brasswick::Engine
