// Reports the download size of the baked art, fonts and sounds, and keeps it phone-sized.
#include <gtest/gtest.h>

#include <filesystem>

#include "ArtFiles.h"

namespace {

namespace fs = std::filesystem;

// The half-size atlas pages ("*_half.png") and the browser's 256-colour set ("palette/") are counted
// apart: a device draws one page set or another, and a store splits the download by screen density.
uintmax_t FolderBytes(const std::string& dir, bool half_pages = false, bool palette = false) {
  uintmax_t total = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().filename().string().ends_with("_half.png") == half_pages &&
        (e.path().parent_path().filename() == "palette") == palette)
      total += e.file_size();
  return total;
}

TEST(Sizes, ArtFontsAndSoundFitAPhoneDownload) {
  const uintmax_t atlas = FolderBytes(art_test::kBaked + "/atlas");
  const uintmax_t fonts = FolderBytes(art_test::kBaked + "/fonts");
  const uintmax_t sound = FolderBytes(art_test::kBaked + "/sound");
  const uintmax_t total = atlas + fonts + sound;
  const uintmax_t half = FolderBytes(art_test::kBaked + "/atlas", true);
  const uintmax_t palette = FolderBytes(art_test::kBaked + "/atlas", false, true);
  std::cout << "baked sizes: atlas " << atlas / 1024 << " KB (half-size pages " << half / 1024
            << " KB more, the browser's 256-colour set " << palette / 1024 << " KB), fonts " << fonts / 1024
            << " KB, sound " << sound / 1024 << " KB, total " << total / 1024 << " KB\n";
  EXPECT_LT(total, 8u * 1024 * 1024);
  EXPECT_LT(half, atlas / 2);
}

}  // namespace
