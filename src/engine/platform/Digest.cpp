#include "engine/platform/Digest.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/opensslv.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace engine {
namespace {

/// A function of OpenSSL's libcrypto, which is loaded when one is first needed: the game plays without it,
/// and loaded with the game it would take some 1.4 MB of relocated tables from the start.
template <class Function>
Function Find(const char* name) {
  static void* const library =
      dlopen(fmt::format("libcrypto.so.{}", OPENSSL_VERSION_MAJOR).c_str(), RTLD_NOW | RTLD_LOCAL);
  void* found = library ? dlsym(library, name) : nullptr;
  if (!found) throw std::runtime_error(fmt::format("The cryptography library lacks {}", name));
  return reinterpret_cast<Function>(found);
}

struct Crypto {
  static const Crypto& Get() {
    static const Crypto crypto;
    return crypto;
  }

  decltype(&::HMAC) Hmac = Find<decltype(&::HMAC)>("HMAC");
  decltype(&::EVP_sha256) Sha256 = Find<decltype(&::EVP_sha256)>("EVP_sha256");
  decltype(&::RAND_bytes) RandomBytes = Find<decltype(&::RAND_bytes)>("RAND_bytes");
};

}  // namespace

std::string HmacSha256(std::string_view key, std::string_view message) {
  const Crypto& crypto = Crypto::Get();
  unsigned char digest[SHA256_DIGEST_LENGTH];
  if (!crypto.Hmac(crypto.Sha256(), key.data(), static_cast<int>(key.size()),
                   reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, nullptr)) {
    throw std::runtime_error("The digest cannot be computed");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string SecureRandomBytes(int count) {
  std::string bytes(count, '\0');
  if (Crypto::Get().RandomBytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1) {
    throw std::runtime_error("The system has no random bytes");
  }
  return bytes;
}

}  // namespace engine
