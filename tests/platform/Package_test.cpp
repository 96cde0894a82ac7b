// The Debian package: the game's packing rules run on a small stand-in built by the
// game's install rules (tests/fixtures/installable), which declares the game's version
// and links the game's libraries, packed by CPack into a temporary folder as `make
// package` packs the release build, then read back with dpkg-deb: the files it
// installs and where, laid out as Debian lays out a game's package, and what its
// control fields tell the package manager.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/Xserver.h"

namespace fs = std::filesystem;
using testsupport::readfile;

namespace {

const fs::path INSTALLABLE = fs::path(QUANDREL_TEST_DIR) / "fixtures/installable";
const std::string DOC = "usr/share/doc/quandrel/";

struct Ran {
  std::optional<int> status;
  std::string said;
};

// A program run to its end, with what it wrote; the time limit only ends a hang.
// CPack first brings the build up to date with a make of its own, never one of a make
// that runs the suite.
Ran run(const std::vector<std::string>& arguments) {
  const testsupport::Childprocess program(arguments, {"MAKEFLAGS", "MAKELEVEL", "MFLAGS"}, -1,
                                          testsupport::Childoutput::kept);
  const auto status = program.waitforexit(std::chrono::steady_clock::now() + std::chrono::minutes(5));
  return {status, program.output()};
}

// Every file below a folder, as paths relative to it, sorted.
std::vector<std::string> filesbelow(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), folder).string());
  std::sort(files.begin(), files.end());
  return files;
}

// What a sorted list holds that another does not.
std::vector<std::string> without(const std::vector<std::string>& list, const std::vector<std::string>& taken) {
  std::vector<std::string> rest;
  std::set_difference(list.begin(), list.end(), taken.begin(), taken.end(), std::back_inserter(rest));
  return rest;
}

// A control file's fields by name; a field's continued lines follow its first after
// a newline, as they stand.
std::map<std::string, std::string> controlfields(const std::string& control) {
  std::map<std::string, std::string> fields;
  std::string last;
  std::istringstream lines(control);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.front() == ' ') {
      fields[last] += "\n" + line;
    } else if (const auto colon = line.find(": "); colon != std::string::npos) {
      last = line.substr(0, colon);
      fields[last] = line.substr(colon + 2);
    }
  }
  return fields;
}

// The package names a Depends field lists, without their versions.
std::vector<std::string> dependencies(const std::string& depends) {
  std::vector<std::string> names;
  std::istringstream entries(depends);
  for (std::string entry; std::getline(entries, entry, ',');) {
    entry.erase(0, entry.find_first_not_of(' '));
    names.push_back(entry.substr(0, entry.find(' ')));
  }
  return names;
}

// Where the package holds a file the install rules place in share/quandrel/data/: the
// credits and licences are its documentation.
std::string packaged(const std::string& data) {
  for (const char* documentation : {"CREDITS", "licenses/"})
    if (data.starts_with(documentation)) return DOC + data;
  return "usr/share/quandrel/data/" + data;
}

// The licences a machine-readable copyright file names without their text, and those
// whose text it holds in a paragraph of their own, as the format wants for each of the
// first.
struct Licences {
  std::set<std::string> named, given;
};

Licences licences(const std::string& copyright) {
  Licences found;
  for (size_t at = 0; at < copyright.size();) {
    const size_t end = std::min(copyright.find("\n\n", at), copyright.size());
    auto fields = controlfields(copyright.substr(at, end - at));
    const std::string& licence = fields["License"];
    const auto textstart = licence.find('\n');
    if (fields.count("Files") && textstart == std::string::npos) found.named.insert(licence);
    if (!fields.count("Files") && textstart != std::string::npos) found.given.insert(licence.substr(0, textstart));
    at = end + 2;
  }
  return found;
}

Ran pack(const fs::path& into) {
  return run({"cpack", "--config", QUANDREL_CPACK_CONFIG, "-B", into.string()});
}

}  // namespace

TEST(Package, LaysTheInstalledGameOutBelowUsrAsDebianDoesAndTellsItsVersionSectionAndDependencies) {
  const testsupport::TempFolder work;
  const Ran architecture = run({"dpkg", "--print-architecture"});
  ASSERT_EQ(architecture.status, 0) << architecture.said;
  const std::string arch = architecture.said.substr(0, architecture.said.find('\n'));

  const Ran packed = pack(work.path());
  ASSERT_EQ(packed.status, 0) << packed.said;
  const fs::path deb = work.path() / ("quandrel_" QUANDREL_VERSION "_" + arch + ".deb");
  ASSERT_TRUE(fs::is_regular_file(deb)) << packed.said;

  // What a package manager would place, and nothing else: no record of the game's own,
  // which the package manager's list of the package's files stands in for.
  const fs::path unpacked = work.path() / "unpacked";
  const Ran extracted = run({"dpkg-deb", "-x", deb.string(), unpacked.string()});
  ASSERT_EQ(extracted.status, 0) << extracted.said;
  std::vector<std::string> expected{"usr/games/quandrel", "usr/share/applications/quandrel.desktop",
                                    "usr/share/man/man6/quandrel.6.gz", DOC + "copyright", DOC + "changelog.gz"};
  for (const auto& data : filesbelow(INSTALLABLE / "data")) expected.push_back(packaged(data));
  expected.push_back("usr/share/icons/hicolor/64x64/apps/quandrel.png");
  std::sort(expected.begin(), expected.end());
  const auto packedfiles = filesbelow(unpacked);
  EXPECT_EQ(without(packedfiles, expected), std::vector<std::string>{}) << "packed, but not the game's";
  EXPECT_EQ(without(expected, packedfiles), std::vector<std::string>{}) << "the game's, but not packed";

  // Stripped as Debian strips, of the compilers' notes too.
  const fs::path program = unpacked / "usr/games/quandrel";
  const Ran kind = run({"file", "-b", program.string()});
  EXPECT_NE(kind.said.find(", stripped\n"), std::string::npos) << kind.said;
  const Ran sections = run({"readelf", "-S", "-W", program.string()});
  EXPECT_EQ(sections.said.find(" .comment "), std::string::npos) << sections.said;

  // The engine reads its outline face where it always does, from the system's DejaVu
  // Sans, by a link that holds wherever the package's root is.
  const fs::path face = "usr/share/quandrel/data/graphics/fonts/verdana/verdana.ttf";
  ASSERT_TRUE(fs::is_symlink(unpacked / face));
  const fs::path link = fs::read_symlink(unpacked / face);
  EXPECT_TRUE(link.is_relative()) << link;
  EXPECT_EQ((face.parent_path() / link).lexically_normal(), "usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

  // The manual page and the changelog compressed; the changelog's latest entry is the
  // package's version.
  const Ran page = run({"gzip", "-dc", (unpacked / "usr/share/man/man6/quandrel.6.gz").string()});
  EXPECT_EQ(page.said, readfile(INSTALLABLE / "dist/quandrel.6"));
  const Ran changelog = run({"gzip", "-dc", (unpacked / DOC / "changelog.gz").string()});
  EXPECT_EQ(changelog.said.substr(0, changelog.said.find(')') + 1), "quandrel (" QUANDREL_VERSION ")") << changelog.said;

  // The copyright in Debian's machine-readable form, with the text of every licence it
  // names: the game's licences, whatever the stand-in carries.
  const std::string copyright = readfile(unpacked / DOC / "copyright");
  EXPECT_EQ(copyright.substr(0, copyright.find('\n')),
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/");
  const Licences named = licences(copyright);
  EXPECT_EQ(named.given, (std::set<std::string>{"OFL-1.1", "bitstream-vera"}));
  EXPECT_EQ(named.named, named.given);

  const Ran control = run({"dpkg-deb", "-f", deb.string()});
  ASSERT_EQ(control.status, 0) << control.said;
  auto fields = controlfields(control.said);
  EXPECT_EQ(fields["Package"], "quandrel");
  EXPECT_EQ(fields["Version"], QUANDREL_VERSION);
  EXPECT_EQ(fields["Architecture"], arch);
  EXPECT_EQ(fields["Section"], "games");
  EXPECT_FALSE(fields["Maintainer"].empty());
  // A summary on the first line, the long description on the lines that continue it.
  const std::string& description = fields["Description"];
  const auto summaryend = description.find('\n');
  EXPECT_GT(summaryend, 0u) << description;
  EXPECT_NE(summaryend, std::string::npos) << description;
  // The libraries come from what the program links, so the package manager brings
  // them in with the game, and the system's fonts its outline face.
  const auto depends = dependencies(fields["Depends"]);
  for (const char* package :
       {"libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsdl2-mixer-2.0-0", "libsdl2-ttf-2.0-0", "fonts-dejavu-core"})
    EXPECT_TRUE(std::find(depends.begin(), depends.end(), package) != depends.end())
        << package << " missing from Depends: " << fields["Depends"];
}
