#include "platform/Wholefile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/TempFolder.h"
#include "support/Watchedreads.h"

using platform::readwholefile;
using platform::toolargefault;
using testsupport::TempFolder;

// A larger one is refused before any of it is read: no read of it is asked at all.
TEST(Wholefile, AFileOfUpToTheLimitIsReadWholeAndALargerOneIsRefusedWithItsSizeUnread) {
  TempFolder folder;
  platform::setlargestfile(8);
  struct Case {
    std::string content;
    std::optional<std::string> read;
  } cases[] = {
      {"", ""},
      {"12345678", "12345678"},
      {"123456789", std::nullopt},
  };
  for (const Case& c : cases) {
    folder.write("file", c.content);
    testsupport::Watchedreads reads(folder.path() / "file");
    platform::Wholefile file = readwholefile((folder.path() / "file").string());
    EXPECT_EQ(file.content, c.read) << c.content;
    EXPECT_EQ(file.fault, c.read ? "" : toolargefault(c.content.size())) << c.content;
    EXPECT_EQ(reads.reads() > 0, c.read.has_value()) << c.content;
  }
  // The game's own limit: a sparse file one byte past it is refused by its size.
  platform::setlargestfile(platform::LARGESTFILE);
  const auto pastlimit = folder.path() / "pastlimit";
  folder.write("pastlimit", "");
  std::filesystem::resize_file(pastlimit, platform::LARGESTFILE + 1);  // sparse: it costs nothing
  testsupport::Watchedreads reads(pastlimit);
  EXPECT_EQ(readwholefile(pastlimit.string()).fault,
            "it is 8388609 bytes, and files larger than 8388608 bytes are not read");
  EXPECT_EQ(reads.reads(), 0);
}

// On a network or FUSE file system a signal may cut short a read that waits, before
// it reads anything.
TEST(Wholefile, AReadASignalCutsShortIsAskedAgain) {
  TempFolder folder;
  folder.write("file", "content");
  testsupport::Watchedreads reads(folder.path() / "file", 2);
  platform::Wholefile file = readwholefile((folder.path() / "file").string());
  EXPECT_EQ(file.content, "content") << file.fault;
  EXPECT_EQ(reads.reads(), 4) << "two cut short, one of the content and one of its end";
}

// A file the system sizes as empty that holds more, as one that grows while it is read
// would: reading stops one byte past the limit.
TEST(Wholefile, AFileThatHoldsMoreThanItsSizeIsReadOnlyOnePastTheLimit) {
  platform::setlargestfile(16);
  struct stat about {};
  ASSERT_EQ(stat("/proc/self/status", &about), 0);
  ASSERT_EQ(about.st_size, 0);
  platform::Wholefile file = readwholefile("/proc/self/status");
  EXPECT_FALSE(file.content);
  EXPECT_EQ(file.fault, toolargefault(17));
}

TEST(Wholefile, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
  TempFolder folder;
  ASSERT_EQ(mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
  for (const char* name : {"fifo", ".", "missing"}) {
    platform::Wholefile file = readwholefile((folder.path() / name).string());
    EXPECT_FALSE(file.content) << name;
    EXPECT_NE(file.fault, "") << name;
  }
}
