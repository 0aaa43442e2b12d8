#include "Secrets.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <semaphore>
#include <system_error>

#include <fmt/format.h>
#include <sodium.h>
#include <unistd.h>

namespace reelpath::Secrets {
namespace {

using Block = std::array<unsigned char, 32>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Hex(const Block& block) {
    return fmt::format("{:02x}", fmt::join(block, ""));
}

// Each hash takes 64 MiB and a processor for a tenth of a second, so that a flood of sign-ins waits here rather
// than taking the machine's memory.
constexpr int kParallelHashes = 4;
std::counting_semaphore<kParallelHashes> hashSlots(kParallelHashes);

class HashSlot {
public:
    HashSlot() { hashSlots.acquire(); }
    HashSlot(const HashSlot&) = delete;
    ~HashSlot() { hashSlots.release(); }
};

}  // namespace

void Initialize() {
    if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
}

std::string HashPassword(std::string_view password) {
    char hash[crypto_pwhash_STRBYTES];
    const HashSlot slot;
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("not enough memory to hash a password");
    }
    return hash;
}

bool IsPassword(std::string_view password, const std::string& hash) {
    const HashSlot slot;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string RandomText() {
    Block block;
    randombytes_buf(block.data(), block.size());
    return Hex(block);
}

std::string HashToken(std::string_view token) {
    Block hash;
    crypto_hash_sha256(hash.data(), Bytes(token), token.size());
    return Hex(hash);
}

bool IsSignature(std::string_view signature, std::string_view text, std::string_view key) {
    crypto_auth_hmacsha256_state state;
    Block code;
    crypto_auth_hmacsha256_init(&state, Bytes(key), key.size());
    crypto_auth_hmacsha256_update(&state, Bytes(text), text.size());
    crypto_auth_hmacsha256_final(&state, code.data());
    const std::string expected = Hex(code);
    return signature.size() == expected.size() &&
           sodium_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

std::string LoadOrMakeKey(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) WritePrivateFile(file, RandomText());
    std::string key;
    std::ifstream(file) >> key;
    // Anybody could sign with an empty key.
    if (key.size() != 2 * sizeof(Block)) {
        throw std::runtime_error(fmt::format("cannot use the key {}; delete it to have a new one made", file.string()));
    }
    return key;
}

void WritePrivateFile(const std::filesystem::path& file, std::string_view content) {
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    const bool isWritten = descriptor >= 0 &&
                           write(descriptor, content.data(), content.size()) == std::ssize(content) &&
                           fsync(descriptor) == 0 && rename(draft.c_str(), file.c_str()) == 0;
    const int error = errno;
    if (descriptor >= 0) {
        close(descriptor);
        if (!isWritten) unlink(draft.c_str());
    }
    if (!isWritten) throw std::system_error(error, std::generic_category(), "cannot write " + file.string());
}

}  // namespace reelpath::Secrets
