// Build step: turns the room template picture file into the C++ tables declared in
// config/Roomtables.h. Usage: quandrel_roomtables <rooms.txt> <output.cpp>
//
// File format: lines starting with '#' and blank lines are ignored. Each template
// is a header line "<category> <index> <width> <height>" followed by exactly
// <height> rows of <width> picture characters. A category's indices run from 0
// without gaps, in file order. Any fault stops the build with the line number.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/Roomlegend.h"

namespace {

constexpr int MAXSIDE = 20;  // a room record holds 20 x 20 cells

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> cells;
};

class Reader {
 public:
  explicit Reader(std::istream& in) : in(in) {}

  // The next line that is neither blank nor a comment; false at the end.
  bool next(std::string& line) {
    while (std::getline(in, line)) {
      ++number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line.front() != '#') return true;
    }
    return false;
  }

  [[noreturn]] void fail(const std::string& why) const {
    throw std::runtime_error("line " + std::to_string(number) + ": " + why);
  }

 private:
  std::istream& in;
  int number = 0;
};

Picture readpicture(Reader& reader, int width, int height) {
  Picture picture{width, height, {}};
  std::string row;
  for (int y = 0; y < height; ++y) {
    if (!reader.next(row)) reader.fail("the file ends inside a template");
    if (static_cast<int>(row.size()) != width) reader.fail("row is not " + std::to_string(width) + " wide");
    for (char c : row) {
      auto code = config::roomcode(c);
      if (!code) reader.fail(std::string("no cell code has the picture '") + c + "'");
      picture.cells.push_back(*code);
    }
  }
  return picture;
}

// Categories keyed by name; std::map keeps them in the byte order the lookup needs.
std::map<std::string, std::vector<Picture>> readfile(std::istream& in) {
  std::map<std::string, std::vector<Picture>> categories;
  Reader reader(in);
  std::string line;
  while (reader.next(line)) {
    std::istringstream header(line);
    std::string name, rest;
    int index = -1, width = 0, height = 0;
    if (!(header >> name >> index >> width >> height) || (header >> rest))
      reader.fail("expected \"<category> <index> <width> <height>\"");
    if (width < 1 || width > MAXSIDE || height < 1 || height > MAXSIDE) reader.fail("size out of range");
    auto& list = categories[name];
    if (index != static_cast<int>(list.size()))
      reader.fail(name + " expects index " + std::to_string(list.size()) + " next");
    list.push_back(readpicture(reader, width, height));
  }
  return categories;
}

void writetables(std::ostream& out, const std::map<std::string, std::vector<Picture>>& categories) {
  std::ostringstream cells, templates, names;
  std::uint32_t cellcount = 0;
  int templatecount = 0;
  for (const auto& [name, list] : categories) {
    names << "    {\"" << name << "\", " << templatecount << ", " << list.size() << "},\n";
    for (const auto& picture : list) {
      templates << "    {" << picture.width << ", " << picture.height << ", " << cellcount << "},\n";
      cells << "   ";
      for (auto code : picture.cells) cells << ' ' << int(code) << ',';
      cells << '\n';
      cellcount += static_cast<std::uint32_t>(picture.cells.size());
      ++templatecount;
    }
  }
  out << "// Written by the build from src/config/rooms.txt. Do not edit.\n"
      << "#include \"config/Roomtables.h\"\n\n"
      << "namespace config::roomtables {\n\nnamespace {\n\n"
      << "constexpr std::uint8_t cells[] = {\n" << cells.str() << "};\n\n"
      << "constexpr Template templates[] = {\n" << templates.str() << "};\n\n"
      << "constexpr Category categories[] = {\n" << names.str() << "};\n\n"
      << "}  // namespace\n\n"
      << "const std::span<const std::uint8_t> CELLS{cells};\n"
      << "const std::span<const Template> TEMPLATES{templates};\n"
      << "const std::span<const Category> CATEGORIES{categories};\n\n"
      << "}  // namespace config::roomtables\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " <rooms.txt> <output.cpp>\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  try {
    auto categories = readfile(in);
    std::ofstream out(argv[2]);
    writetables(out, categories);
    if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& fault) {
    std::cerr << argv[1] << ": " << fault.what() << '\n';
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
