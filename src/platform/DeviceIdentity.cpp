#include <fmt/core.h>

#include <random>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "util/Log.h"
#include "util/VKUtils.h"

namespace {

// A version 4 GUID. It is not drawn from the game's random source, where equal seeds would give equal identifiers.
std::string newGuid() {
    std::random_device entropy;
    const auto bits = [&entropy](int count) { return entropy() >> (32 - count); };
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), 0x8000 | bits(14),
                       bits(16), bits(32));
}

}  // namespace

// A computer has no telephone service to ask, so all three identifiers stay empty.
std::string VKUtils::GetetDeviceIMEI() {
    return !imei0.empty() ? imei0 : !imei1.empty() ? imei1 : meid;
}

std::string VKUtils::GetDeviceID() {
    std::string identifier = GetetDeviceIMEI();
    if (identifier.empty()) identifier = newGuid();
    Files::Error error;
    if (!Files::writeAtomic(Paths::dataDir() + "/SaveFiles/userid.data", identifier, &error)) Log::error(error.text);
    return identifier;
}
