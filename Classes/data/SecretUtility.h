// Reads files whose bytes are scrambled with the build's five-byte key (SUNPETAL_SCRAMBLE_KEY).
// That keeps a table from a casual glance; it is no encryption.
#pragma once

#include <string>

class SecretUtility {
public:
    // The file's bytes, scrambled; the file itself stays as it is. Empty when it cannot be read.
    static std::string encryptFile(const std::string& path);
    // The scrambling is its own inverse.
    static std::string decryptFile(const std::string& path) { return encryptFile(path); }
};
