#include "data/SecretUtility.h"

#include <string_view>

#include "engine/io/Files.h"

namespace {

constexpr std::string_view kKey = SUNPETAL_SCRAMBLE_KEY;
static_assert(kKey.size() == 5, "SUNPETAL_SCRAMBLE_KEY must be five bytes long");

}  // namespace

std::string SecretUtility::encryptFile(const std::string& path) {
    std::string bytes = engine::readFile(path).value_or("");
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= kKey[i % kKey.size()];
    return bytes;
}
