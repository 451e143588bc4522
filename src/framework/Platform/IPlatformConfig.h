#pragma once

namespace Brasswick::Platform {

// Marker base of every service's configuration; each service converts it to its own kind.
class IPlatformConfig {
public:
    virtual ~IPlatformConfig() = default;
};

} // namespace Brasswick::Platform
