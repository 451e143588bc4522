#pragma once

#include <functional>
#include <vector>

namespace Brasswick::Engine {

// A long operation spread over frames (scene loads and unloads, asset releases). Its owner
// moves the progress and marks it done; routines wait on it. A load whose activation is held
// stops at progress 0.9 until AllowSceneActivation is set.
class AsyncOperation {
public:
    using Completed = std::function<void(AsyncOperation&)>;

    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    bool AllowSceneActivation() const { return allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation = allow; }
    // Runs at once when the operation is already done.
    void OnCompleted(Completed callback);

    // For the owner of the operation.
    void SetProgress(float value) { progress = value; }
    void Complete();

private:
    float progress = 0.0f;
    bool done = false;
    bool allowSceneActivation = true;
    std::vector<Completed> completed;
};

} // namespace Brasswick::Engine
