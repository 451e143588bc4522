#pragma once

#include "platform/routines/WaitObject.h"

#include <memory>

namespace Brasswick::Engine {

class AsyncOperation;

// Holds the routine until the operation is done. A null operation does not wait.
class WaitForAsyncOperation : public WaitObject {
public:
    explicit WaitForAsyncOperation(std::shared_ptr<AsyncOperation> operation) : operation(std::move(operation)) {}

    const std::shared_ptr<AsyncOperation>& Operation() const { return operation; }
    bool KeepWaiting() override;

private:
    std::shared_ptr<AsyncOperation> operation;
};

} // namespace Brasswick::Engine
