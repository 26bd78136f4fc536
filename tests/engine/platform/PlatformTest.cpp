#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/platform/Digest.h"
#include "engine/platform/HeadlessPlatform.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

constexpr std::size_t Megabyte = 1 << 20;

/// What the kernel counts of this process as in memory.
std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

bool IsCryptographyLoaded() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find("/libcrypto.so") != std::string::npos) return true;
  }
  return false;
}

void* TouchedBlock(std::size_t bytes) {
  void* block = std::malloc(bytes);
  std::memset(block, 1, bytes);
  return block;
}

TEST(PlatformTest, FreedPicturesGoBackToTheSystemEvenAfterALargerOneWas) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer has an allocator of its own";
#endif
  const TemporaryFolder folder;
  const HeadlessPlatform platform({.DataFolder = folder.Path});
  // Left to itself, the allocator would from now on keep every smaller block in the heap.
  std::free(TouchedBlock(24 * Megabyte));
  std::vector<void*> blocks;
  for (int i = 0; i < 16; ++i) blocks.push_back(TouchedBlock(4 * Megabyte));

  // Every other one, so that what is freed lies between blocks in use, as in a running game.
  const std::size_t before = ResidentBytes();
  for (std::size_t i = 0; i < blocks.size(); i += 2) std::free(blocks[i]);
  EXPECT_LT(ResidentBytes() + 24 * Megabyte, before);
  for (std::size_t i = 1; i < blocks.size(); i += 2) std::free(blocks[i]);
}

TEST(PlatformTest, TheDigestIsOpenSslsAndItsLibraryLoadsOnlyWhenOneIsMade) {
  EXPECT_FALSE(IsCryptographyLoaded());
  // The second case of RFC 4231.
  EXPECT_EQ(HmacSha256("Jefe", "what do ya want for nothing?"),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_TRUE(IsCryptographyLoaded());
  EXPECT_EQ(SecureRandomBytes(16).size(), 16);
}

}  // namespace
}  // namespace engine
