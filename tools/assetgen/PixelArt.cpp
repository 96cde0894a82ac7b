/*
 * Parses the text pictures into images through a line cursor that the entry loop and the picture
 * reader share. The loop takes a header line and hands it to a callback, which pulls the pixel
 * rows below it; the loop then resumes after them. Colour declarations are handled inside the loop
 * and affect only the pictures that come later. Any fault ends the whole read with an exception,
 * so callers never receive a partial result.
 */
#include "PixelArt.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

struct Reader {
  std::string path;
  std::vector<std::string> lines;
  // Index of the first unread line. As it has already moved past the line in hand, it equals that
  // line's number counted from 1, which is what fail prints.
  std::size_t next = 0;
  std::map<char, std::uint32_t> palette = {
      {'.', 0x00000000u}, {'#', 0xFFFFFFFFu}, {'+', 0xFFD0D0D0u}, {'o', 0xFF989898u}, {':', 0xFF606060u}};

  explicit Reader(const std::string& file) : path(file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file);
    for (std::string line; std::getline(in, line);) {
      // Files with Windows line ends would otherwise carry an unknown pixel at the end of each
      // row.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
  }

  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error(path + ":" + std::to_string(next) + ": " + what);
  }

  static bool skippable(const std::string& line) {
    // A comment must start in the first column; an indented one counts as content.
    return line.find_first_not_of(" \t") == std::string::npos || line.rfind("//", 0) == 0;
  }

  // Rows of pixels up to the next blank line, comment or end of file.
  std::vector<std::string> rows() {
    // The line that ends the picture stays unread for the entry loop to skip. A header placed
    // directly under a picture would be taken as another pixel row, so a blank line or comment
    // must come between them.
    std::vector<std::string> out;
    while (next < lines.size() && !skippable(lines[next])) out.push_back(lines[next++]);
    return out;
  }

  Image picture(const std::vector<std::string>& rows) const {
    // The first row sets the width for the rest; no rows give a 0 x 0 picture. Since the rows are
    // already consumed, a fault here is reported at the last of them.
    const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    Image image(width, static_cast<int>(rows.size()));
    for (int y = 0; y < image.height; ++y) {
      if (static_cast<int>(rows[y].size()) != width) fail("rows of one picture differ in width");
      for (int x = 0; x < width; ++x) {
        const auto colour = palette.find(rows[y][x]);
        if (colour == palette.end()) fail(std::string("unknown pixel '") + rows[y][x] + "'");
        image.at(x, y) = colour->second;
      }
    }
    return image;
  }

  void readColour(std::istringstream& words) {
    std::string letter, hex;
    words >> letter >> hex;
    if (letter.size() != 1 || (hex.size() != 6 && hex.size() != 8)) fail("colour needs a letter and a hex value");
    std::uint32_t value = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
    // Six digits mean an opaque colour: FF0000 is stored as 0xFFFF0000. Eight digits carry their
    // own alpha.
    if (hex.size() == 6) value |= 0xFF000000u;
    // Replaces an earlier meaning of the letter, the built-in ones included.
    palette[letter[0]] = value;
  }

  // Runs `entry` for every header line other than colour declarations.
  void forEachEntry(const std::function<void(const std::string&, std::istringstream&)>& entry) {
    while (next < lines.size()) {
      // The cursor moves before the callback runs, so that rows() starts on the line below the
      // header.
      const std::string line = lines[next++];
      if (skippable(line)) continue;
      std::istringstream words(line);
      std::string keyword;
      words >> keyword;
      if (keyword == "colour") {
        readColour(words);
      } else {
        entry(keyword, words);
      }
    }
  }
};

std::string restOf(std::istringstream& words) {
  std::string rest;
  std::getline(words, rest);
  const auto start = rest.find_first_not_of(' ');
  return start == std::string::npos ? "" : rest.substr(start);
}

Image turned(const Image& src, const std::string& op) {
  // Quarter turns exchange width and height. The loop walks the target and asks which source pixel
  // lands there: with cw on a 12 x 12 tile, target (11, 0) takes source (0, 0), so the top row
  // becomes the right column.
  const bool swap = op == "cw" || op == "ccw";
  Image out(swap ? src.height : src.width, swap ? src.width : src.height);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      int sx = x, sy = y;
      if (op == "cw") { sx = y; sy = src.height - 1 - x; }
      else if (op == "ccw") { sx = src.width - 1 - y; sy = x; }
      else if (op == "half") { sx = src.width - 1 - x; sy = src.height - 1 - y; }
      else if (op == "flipx") { sx = src.width - 1 - x; }
      else if (op == "flipy") { sy = src.height - 1 - y; }
      out.at(x, y) = src.at(sx, sy);
    }
  return out;
}

bool isTurn(const std::string& word) {
  // Keep this list equal to the words handled in turned, which copies the picture unchanged for a
  // word it does not know.
  return word == "cw" || word == "ccw" || word == "half" || word == "flipx" || word == "flipy";
}

}  // namespace

TileArt readTileArt(const std::string& path, int tileSize, int tilesPerRow) {
  Reader reader(path);
  TileArt art;
  auto store = [&](int number, const Image& image, const std::string& note) {
    // Guards blocks and turned copies as well as plain tiles, so overlapping numbers are refused
    // rather than overwritten.
    if (art.tiles.count(number)) reader.fail("tile " + std::to_string(number) + " drawn twice");
    art.tiles[number] = image;
    art.notes[number] = note;
  };
  reader.forEachEntry([&](const std::string& keyword, std::istringstream& words) {
    // Stays -1 when the header ends after the keyword, which the check below refuses.
    int number = -1;
    words >> number;
    if (number < 0) reader.fail("entry needs a tile number");
    if (keyword == "tile") {
      std::string word;
      // The word after the number may be "=" or the start of the note, so its position is kept for
      // going back.
      const auto mark = words.tellg();
      if (words >> word && word == "=") {
        int source = -1;
        words >> source;
        // Only tiles from earlier in the file can be a source, which also rules out circular
        // references.
        if (!art.tiles.count(source)) reader.fail("tile " + std::to_string(source) + " is not drawn yet");
        Image image = art.tiles[source];
        std::string op;
        auto before = words.tellg();
        // Turns apply from left to right. The loop has to read one word too many to find the end,
        // so the position before each word is kept: in "= 3 cw flipx corner" it returns to just
        // before "corner", which becomes the note.
        while (words >> op && isTurn(op)) {
          image = turned(image, op);
          before = words.tellg();
        }
        // Reading past the end of the line leaves the stream failed, and seekg does nothing until
        // that is cleared.
        words.clear();
        words.seekg(before);
        store(number, image, restOf(words));
        return;
      }
      words.clear();
      words.seekg(mark);
      const Image image = reader.picture(reader.rows());
      if (image.width != tileSize || image.height != tileSize) reader.fail("a tile must be 12 x 12");
      store(number, image, restOf(words));
    } else if (keyword == "block") {
      int cols = 0, rowsOfTiles = 0;
      char by = 0;
      words >> cols >> by >> rowsOfTiles;
      const std::string note = restOf(words);
      const Image image = reader.picture(reader.rows());
      if (by != 'x' || image.width != cols * tileSize || image.height != rowsOfTiles * tileSize)
        reader.fail("block size does not match its picture");
      // Neighbours below are one sheet row apart: a 2x2 block at 40 with 16 tiles per row fills
      // 40, 41, 56 and 57. Every tile gets the same note.
      for (int r = 0; r < rowsOfTiles; ++r)
        for (int c = 0; c < cols; ++c)
          store(number + r * tilesPerRow + c, crop(image, c * tileSize, r * tileSize, tileSize, tileSize), note);
    } else {
      reader.fail("unknown entry " + keyword);
    }
  });
  return art;
}

std::map<char32_t, Image> readGlyphArt(const std::string& path) {
  Reader reader(path);
  std::map<char32_t, Image> glyphs;
  reader.forEachEntry([&](const std::string& keyword, std::istringstream& words) {
    std::string name;
    words >> name;
    if (keyword != "glyph" || name.empty()) reader.fail("expected: glyph <character>");
    // The cast keeps bytes above 127 from turning negative and then into huge character codes.
    const char32_t c = name == "space" ? U' ' : static_cast<unsigned char>(name[0]);
    if (name != "space" && name.size() != 1) reader.fail("a glyph is named by one character");
    if (glyphs.count(c)) reader.fail("glyph " + name + " drawn twice");
    glyphs[c] = reader.picture(reader.rows());
  });
  return glyphs;
}

Image readPicture(const std::string& path) {
  Reader reader(path);
  std::vector<Image> pictures;
  reader.forEachEntry([&](const std::string& keyword, std::istringstream&) {
    if (keyword != "picture") reader.fail("expected: picture <note>");
    pictures.push_back(reader.picture(reader.rows()));
  });
  // Checked after the whole file is read, so none and several are both refused.
  if (pictures.size() != 1) reader.fail("the file must hold exactly one picture");
  return pictures.front();
}

}  // namespace assetgen
