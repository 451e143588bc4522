/*
 * Runs callbacks once on completion: those added earlier wait in a list, later ones run at once.
 */
#include "platform/core/AsyncOperation.h"

#include <utility>

namespace Brasswick::Engine {

void AsyncOperation::OnCompleted(Completed callback)
{
    if (!callback) {
        return;
    }
    if (done) {
        callback(*this);
        return;
    }
    completed.push_back(std::move(callback));
}

void AsyncOperation::Complete()
{
    if (done) {
        return;
    }
    progress = 1.0f;
    done = true;
    // A callback that registers another finds done set, so this loop's list stays unchanged.
    auto callbacks = std::move(completed);
    completed.clear();
    for (auto& callback : callbacks) {
        callback(*this);
    }
}

} // namespace Brasswick::Engine
