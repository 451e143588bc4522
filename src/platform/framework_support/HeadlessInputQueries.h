#pragma once

#include "platform/framework_support/IInputQueries.h"

#include <set>

namespace Brasswick::Engine {

// Input that tests script: what is in the sets went down or up this frame.
class HeadlessInputQueries : public IInputQueries {
public:
    std::set<Key> keysDown;
    std::set<int> mouseDown;
    std::set<int> mouseUp;

    bool GetKeyDown(Key key) const override { return keysDown.count(key) > 0; }
    bool GetMouseButtonDown(int button) const override { return mouseDown.count(button) > 0; }
    bool GetMouseButtonUp(int button) const override { return mouseUp.count(button) > 0; }
    void ClearFrame()
    {
        keysDown.clear();
        mouseDown.clear();
        mouseUp.clear();
    }
};

} // namespace Brasswick::Engine
