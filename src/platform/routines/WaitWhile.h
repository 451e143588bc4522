#pragma once

#include "platform/routines/WaitObject.h"

#include <functional>

namespace Brasswick::Engine {

// Holds the routine while the predicate is true; tested once when yielded, then once a frame.
// An empty predicate does not wait.
class WaitWhile : public WaitObject {
public:
    explicit WaitWhile(std::function<bool()> predicate) : predicate(std::move(predicate)) {}

    bool KeepWaiting() override { return predicate && predicate(); }

private:
    std::function<bool()> predicate;
};

} // namespace Brasswick::Engine
