/*
 * Keeps the one game service of the process: the stub answers while `started` is null, the local
 * backend once Start has filled it.
 */
#include "platform/services/StoreGameService.h"

#include "platform/services/LocalStoreGameService.h"
#include "platform/services/StubStoreGameService.h"

#include <memory>

namespace Brasswick::Engine {

namespace {

StubStoreGameService stub;
std::unique_ptr<LocalStoreGameService> started;

} // namespace

IStoreGameService& StoreGameService::Current()
{
    if (started) {
        return *started;
    }
    return stub;
}

LocalStoreGameService& StoreGameService::Start(const std::filesystem::path& dataFolder, bool headless)
{
    if (!started) {
        started = std::make_unique<LocalStoreGameService>(dataFolder, headless);
    }
    return *started;
}

LocalStoreGameService* StoreGameService::Started()
{
    return started.get();
}

void StoreGameService::Reset()
{
    // Destroys the backend, so references and pointers to it handed out earlier must not be used
    // afterwards.
    started.reset();
}

} // namespace Brasswick::Engine
