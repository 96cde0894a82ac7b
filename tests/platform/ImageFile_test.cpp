// Picture files: the size a header claims is read before anything is decoded, and a
// picture past the largest side is refused before its pixels are made.

#include "platform/ImageFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <optional>
#include <string>

#include "support/Pictureheaders.h"
#include "support/ScopedAssets.h"
#include "support/TempFolder.h"

using platform::Imagesize;
using testsupport::pngheader;

namespace {

// A JPEG file's start: a fill byte, an application segment, then the frame header
// of the given marker (height first), as far as the sizes.
std::string jpegheader(unsigned marker, std::uint16_t width, std::uint16_t height) {
  auto two = [](std::uint16_t v) { return std::string{static_cast<char>(v >> 8), static_cast<char>(v)}; };
  const std::string app = std::string("\xFF\xE0", 2) + two(16) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
  return std::string("\xFF\xD8\xFF", 3) + app + std::string{'\xFF', static_cast<char>(marker)} + two(17) + '\x08' +
         two(height) + two(width) + std::string("\x03\x01\x22\x00", 4);
}

long peakkilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

TEST(ImageFile, TheSizeComesFromTheHeaderAlone) {
  const struct {
    const char* what;
    std::string content;
    std::optional<Imagesize> size;
  } cases[] = {
      {"png", pngheader(20000, 30000), Imagesize{20000, 30000}},
      {"png past an int", pngheader(0xFFFFFFFFu, 1), Imagesize{0x7FFFFFFF, 1}},
      {"png cut short", pngheader(5, 5).substr(0, 20), std::nullopt},
      {"baseline jpeg", jpegheader(0xC0, 640, 480), Imagesize{640, 480}},
      {"progressive jpeg", jpegheader(0xC2, 20000, 9), Imagesize{20000, 9}},
      {"jpeg without a frame", jpegheader(0xC0, 1, 1).substr(0, 23), std::nullopt},
      {"gif", "GIF89a\x01\x00\x01\x00", std::nullopt},
      {"nothing", "", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::imagesize(c.content), c.size) << c.what;
  auto photo = platform::readimagesize(testsupport::FIXTUREROOT + "/data/graphics/Photo.JPG");
  EXPECT_EQ(photo, (Imagesize{8, 8}));
}

TEST(ImageFile, PicturesPastTheLargestSideAreRefusedBeforeTheirPixelsAreMade) {
  testsupport::TempFolder folder;
  const std::string huge = folder.string() + "/huge.png";
  folder.write("huge.png", pngheader(20000, 20000));
  folder.write("wide.jpg", jpegheader(0xC0, platform::LARGESTSIDE + 1, 1));
  // 20000 x 20000 pixels would take 1.6 GB: the peak of the process stays where it was.
  const long before = peakkilobytes();
  EXPECT_FALSE(platform::readimagefile(huge));
  EXPECT_LT(peakkilobytes() - before, 10 * 1024);
  EXPECT_FALSE(platform::readimagefile(folder.string() + "/wide.jpg"));

  // The largest side itself is read.
  platform::Pixels widest{platform::LARGESTSIDE, 1, std::vector<std::uint32_t>(platform::LARGESTSIDE, 0xFF123456)};
  ASSERT_TRUE(platform::writepng(widest, folder.string() + "/widest.png"));
  auto read = platform::readimagefile(folder.string() + "/widest.png");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, platform::LARGESTSIDE);
  EXPECT_EQ(read->at(4095, 0), 0xFF123456u);
}
