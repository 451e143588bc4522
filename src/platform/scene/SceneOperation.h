#pragma once

#include "platform/core/AsyncOperation.h"

#include <string>
#include <utility>

namespace Brasswick::Engine {

// A scene load or unload in flight. A failed operation is done (progress 1) with Failed()
// set and Error() naming the scene file and the problem; nothing of the scene is loaded.
class SceneOperation : public AsyncOperation {
public:
    explicit SceneOperation(std::string sceneName) : sceneName(std::move(sceneName)) {}

    const std::string& SceneName() const { return sceneName; }
    bool Failed() const { return failed; }
    const std::string& Error() const { return error; }

    // For the scene manager.
    void Fail(std::string message)
    {
        failed = true;
        error = std::move(message);
        Complete();
    }

private:
    std::string sceneName;
    std::string error;
    bool failed = false;
};

} // namespace Brasswick::Engine
