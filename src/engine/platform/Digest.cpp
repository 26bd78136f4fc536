#include "engine/platform/Digest.h"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace engine {

std::string HmacSha256(std::string_view key, std::string_view message) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
            reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, nullptr)) {
    throw std::runtime_error("The digest cannot be computed");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string SecureRandomBytes(int count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1) {
    throw std::runtime_error("The system has no random bytes");
  }
  return bytes;
}

}  // namespace engine
