/*
 * Hands a link that contains "://" to the platform unchanged, and turns the path of an existing
 * asset into a file address first.
 */
#include "outside/Links.h"

#include <cctype>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace outside {
namespace {

// Escapes byte by byte: a space becomes "%20", and a multi-byte character gets one escape for each
// byte.
std::string AddressOf(const std::filesystem::path& file) {
  std::string address = "file://";
  // Unsigned, since `isalnum` is undefined for negative values.
  for (const unsigned char byte : std::filesystem::absolute(file).string()) {
    const bool isPlain = std::isalnum(byte) || std::string_view("/-._~").find(byte) != std::string_view::npos;
    address += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return address;
}

}  // namespace

void OpenLink(const std::string& link) {
  const auto& assets = engine::Assets::Get();
  if (link.find("://") != std::string::npos) {
    engine::Platform::Get().OpenLink(link);
  } else if (!link.empty() && assets.HasFile(link)) {
    engine::Platform::Get().OpenLink(AddressOf(assets.Locate(link)));
  } else {
    engine::LogWarning("There is no page \"{}\"", link);
  }
}

}  // namespace outside
