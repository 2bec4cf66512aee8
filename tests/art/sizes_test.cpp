// Reports the download size of the baked art, fonts and sounds, and keeps it phone-sized.
#include <gtest/gtest.h>

#include <filesystem>

#include "ArtFiles.h"

namespace {

namespace fs = std::filesystem;

uintmax_t FolderBytes(const std::string& dir) {
  uintmax_t total = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) total += e.file_size();
  return total;
}

TEST(Sizes, ArtFontsAndSoundFitAPhoneDownload) {
  const uintmax_t atlas = FolderBytes(art_test::kBaked + "/atlas");
  const uintmax_t fonts = FolderBytes(art_test::kBaked + "/fonts");
  const uintmax_t sound = FolderBytes(art_test::kBaked + "/sound");
  const uintmax_t total = atlas + fonts + sound;
  std::cout << "baked sizes: atlas " << atlas / 1024 << " KB, fonts " << fonts / 1024 << " KB, sound "
            << sound / 1024 << " KB, total " << total / 1024 << " KB\n";
  EXPECT_LT(total, 8u * 1024 * 1024);
}

}  // namespace
