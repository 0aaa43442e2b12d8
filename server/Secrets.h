// Hashes, random values and the files that keep keys. Every failure throws a std::runtime_error.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace reelpath::Secrets {

// Comes before any other of these functions.
void Initialize();

// Argon2id. A few run at once, and the others wait for them.
std::string HashPassword(std::string_view password);
bool IsPassword(std::string_view password, const std::string& hash);

// 256 random bits in hexadecimal.
std::string RandomText();
// A fast hash, which is enough for what RandomText gives.
std::string HashToken(std::string_view token);

// Whether `signature` is the HMAC-SHA-256 of `text` under `key`, in lower-case hexadecimal.
bool IsSignature(std::string_view signature, std::string_view text, std::string_view key);

// The RandomText in that file, which is made when it is missing.
std::string LoadOrMakeKey(const std::filesystem::path& file);

// Only the owner may read the file, and it is there whole or not at all, wherever the program is killed.
void WritePrivateFile(const std::filesystem::path& file, std::string_view content);

}  // namespace reelpath::Secrets
