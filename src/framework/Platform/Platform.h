#pragma once

#include <memory>

namespace Brasswick::Platform {

class IPlatform;
class IPlatformConfig;

// Holds the service the whole game reaches through Get. Main thread only.
class Platform {
public:
    // Makes the given service current (null: a new UnknownPlatform with a new
    // UnknownPlatformConfig), initialises it and logs "Platform: " and the given service's
    // name (empty when none was given). A service that fails to start is logged and stays
    // current; nothing is thrown.
    static void Initialize(std::shared_ptr<IPlatform> platform, std::shared_ptr<IPlatformConfig> config);
    // Forward to the current service, logging its errors; nothing while none is current.
    static void Update();
    static void OnDestroy();
    // The current service; before Initialize, a new stub on every call, never stored nor
    // initialised.
    static std::shared_ptr<IPlatform> Get();

    // Tests only: forgets the current service, as before Initialize.
    static void ResetForTests();
};

} // namespace Brasswick::Platform
