// The asset generator: turns the sources under tools/ into the files under data/.
// Every command writes the same bytes for the same inputs.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "BitmapFonts.h"
#include "Manifest.h"
#include "PixelArt.h"
#include "Png.h"
#include "Sounds.h"
#include "Tilesets.h"

using namespace assetgen;

namespace {

using Args = std::vector<std::string>;

// One subcommand. argCount leaves out the command's own name, and main checks it before calling
// run, which is why the handlers index their arguments without testing the size.
struct Command {
  std::string usage;
  std::size_t argCount;
  std::function<void(const Args&)> run;
};

void tilesets(const Args& a) {
  // Both sheets are built before the first write, so a source that fails to load leaves the
  // existing pictures untouched.
  const Tilesets sets = buildTilesets({a[0], a[1] + "/terminal.txt", a[1] + "/colorterminal.txt"});
  writePng(a[2] + "/terminal.png", sets.terminal);
  writePng(a[2] + "/colorterminal.png", sets.colorterminal);
  writePng(a[3], tilesetPreview(sets));
}

void writeText(const std::string& path, const std::string& text) {
  // Binary mode keeps line endings as they are in the text, so the bytes do not depend on the
  // platform.
  std::ofstream file(path, std::ios::binary);
  file << text;
  if (!file) throw std::runtime_error("cannot write " + path);
}

// Sets a line of text as the engine will, glyph after glyph, each followed by its advance.
void setText(Image& canvas, const std::map<char32_t, Image>& glyphs, const std::string& text, int x, int y, int scale,
             std::uint32_t colour) {
  for (char c : text) {
    // The cast keeps a char above 127 from turning into a huge code point where char is signed;
    // at() throws if the face lacks the character.
    const Image& g = glyphs.at(static_cast<unsigned char>(c));
    drawOver(canvas, scaled(g, scale), x, y, colour);
    // One blank column follows each glyph and scales with it: a glyph 5 wide at scale 2 moves x on
    // by 12.
    x += (g.width + 1) * scale;
  }
}

// The title, ending and a long description line in both faces at the sizes the game uses.
Image fontPreview(const std::map<char32_t, Image>& regular, const std::map<char32_t, Image>& bold) {
  Image canvas(384, 240, 0xFF112945u);
  setText(canvas, bold, "Quandrel", 100, 8, 4, 0xFFFFFF);
  setText(canvas, bold, "YOU ESCAPED", 10, 56, 2, 0xFFEA03);
  setText(canvas, regular, "Press SPACE   FLOOR 3/15   HP   x12   Z - Wait", 10, 84, 1, 0xFFFFFF);
  setText(canvas, regular, "Summons a helicopter to immediately pick you up", 10, 98, 1, 0xFFFFFF);
  setText(canvas, regular, "Congratulations! You have reached rank:", 10, 110, 1, 0xFFFFFF);
  setText(canvas, bold, "Error! Intruder detected!  WOOF! WOOF!", 10, 124, 1, 0xFFFFFF);
  setText(canvas, regular, "[press SPACE to return to title] 0123456789 (cost: 3 GEMS)", 10, 138, 1, 0xC0C0C0);
  setText(canvas, regular, "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~", 10, 152, 1, 0xFFFFFF);
  setText(canvas, regular, "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz", 10, 166, 1, 0xFFFFFF);
  setText(canvas, bold, "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz", 10, 180, 1, 0xFFFFFF);
  setText(canvas, bold, "Underachiever with potential", 10, 196, 2, 0xFFFF60);
  return canvas;
}

void fonts(const Args& a) {
  const auto regular = readGlyphArt(a[0]);
  // The bold face is derived from the regular one, so a change to the font art reaches both.
  const auto bold = emboldened(regular);
  for (const auto& [face, glyphs] : {std::pair{std::string("fffhomepage"), regular}, std::pair{std::string("fffhomepagebold"), bold}}) {
    const BitmapFont font = buildBitmapFont(face, glyphs);
    const std::string folder = a[1] + "/" + face;
    std::filesystem::create_directories(folder);
    writePng(folder + "/" + face + ".png", font.page);
    writeText(folder + "/" + face + ".fnt", font.description);
  }
  // The preview is laid out at 384 by 240 and enlarged only here, to 1152 by 720, so the positions
  // in fontPreview are in unscaled pixels.
  writePng(a[2], scaled(fontPreview(regular, bold), 3));
}

// Writes every effect and song as a WAV file; the encoder turns them into Ogg Vorbis.
void sounds(const Args& a) {
  std::filesystem::create_directories(a[0]);
  auto pieces = soundEffects();
  for (auto& song : songs()) pieces.push_back(song);
  // Effects and songs share one folder and the name is the whole file name, so names must be
  // unique across both lists or the later piece overwrites the earlier.
  for (const SoundPiece& p : pieces) writeWav(a[0] + "/" + p.name + ".wav", render(p.notes, p.seconds));
}

// The status bar strip: its drawn stretch repeated across the logical screen.
void guibar(const Args& a) {
  constexpr int kScreenWidth = 384;
  const Image stretch = readPicture(a[0]);
  Image bar(kScreenWidth, stretch.height);
  // Copies start at every multiple of the stretch's width below 384: one 100 wide is drawn at 0,
  // 100, 200 and 300, the last reaching past the right edge.
  for (int x = 0; x < kScreenWidth; x += stretch.width) drawOver(bar, stretch, x, 0);
  writePng(a[1], bar);
}

// The desktop icon: a square picture scaled by a whole factor to the icon's size.
void icon(const Args& a) {
  constexpr int kIconSize = 64;
  const Image picture = readPicture(a[0]);
  // The zero test must come before the remainder, which would otherwise divide by zero. A side of
  // 16 passes and is scaled by 4; 24 is refused because 64 % 24 is 16.
  if (picture.width != picture.height || picture.width == 0 || kIconSize % picture.width != 0)
    throw std::runtime_error(a[0] + ": the icon must be a square whose side divides " + std::to_string(kIconSize));
  std::filesystem::create_directories(std::filesystem::path(a[1]).parent_path());
  writePng(a[1], scaled(picture, kIconSize / picture.width));
}

// Song names come from the same songs() list that the sounds command renders, so the manifest and
// the WAV files agree on them. The text is complete before writeText opens, and so empties, the
// old manifest.
void manifest(const Args& a) {
  std::set<std::string> songNames;
  for (const SoundPiece& song : songs()) songNames.insert(song.name);
  writeText(a[0] + "/data/manifest", buildManifest(a[0], songNames));
}

// Each argCount must cover the highest index its handler reads. The map sorts by name, so the
// usage text is alphabetical whatever the order here.
const std::map<std::string, Command> kCommands = {
    {"manifest", {"manifest <project folder>", 1, manifest}},
    {"guibar", {"guibar <picture> <png>", 2, guibar}},
    {"icon", {"icon <picture> <png>", 2, icon}},
    {"sounds", {"sounds <wav folder>", 1, sounds}},
    {"fonts", {"fonts <font art> <fonts folder> <preview png>", 3, fonts}},
    {"tilesets", {"tilesets <console font> <art folder> <graphics folder> <preview png>", 4, tilesets}},
};

}  // namespace

int main(int argc, char** argv) {
  const Args args(argv + 1, argv + argc);
  const auto command = args.empty() ? kCommands.end() : kCommands.find(args[0]);
  // An empty command line also yields end(), so the first test guards both the subtraction and the
  // dereference after it. "icon in.png out.png" has 3 entries, and 3 - 1 matches its count of 2.
  if (command == kCommands.end() || args.size() - 1 != command->second.argCount) {
    std::fprintf(stderr, "usage:\n");
    for (const auto& [name, c] : kCommands) std::fprintf(stderr, "  assetgen %s\n", c.usage.c_str());
    return 2;
  }
  try {
    // Handlers report failure only by throwing. Exit status 1 then means a command failed, while 2
    // means it was never started; files written before the exception stay on disk.
    command->second.run(Args(args.begin() + 1, args.end()));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
