#pragma once

#include "platform/util/Color.h"

namespace Cindral::Tools {

// An inspector style of a behaviour node: an id drawn from a counter that runs 1, 2, 1, 2...,
// a given id, or a colour.
class NodeStyle {
public:
    static inline int idGiver = 0;

    int id = 0;
    Brasswick::Engine::Color color;
    bool isColor = false;

    NodeStyle();
    explicit NodeStyle(int id);
    NodeStyle(float red, float green, float blue);
};

} // namespace Cindral::Tools
