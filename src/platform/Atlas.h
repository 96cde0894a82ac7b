#pragma once
// Texture atlases: an XML description of the pieces packed into one picture. The
// reader turns the XML into plain records; cutting the picture is the drawing code's job.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The untrimmed rectangle of a trimmed piece, relative to its region: frameX and
// frameY are usually zero or negative.
struct AtlasFrame {
  double x = 0, y = 0, width = 0, height = 0;
};

struct SubTexture {
  std::string name;
  double x = 0, y = 0, width = 0, height = 0;  // the piece's region in the picture
  std::optional<AtlasFrame> frame;              // present when frameWidth and frameHeight are above 0
  bool rotated = false;                         // stored turned a quarter clockwise
};

struct TextureAtlas {
  std::string imagepath;  // the picture, relative to the atlas's graphics folder
  std::vector<SubTexture> subtextures;  // in document order
};

// What an XML text turned out to be: an atlas, another well-formed document (whose
// first element is not "TextureAtlas"), or no document at all (error says why).
struct AtlasReading {
  enum class Kind { Atlas, NotAtlas, Malformed };
  Kind kind = Kind::Malformed;
  TextureAtlas atlas;
  std::string error;
};

AtlasReading readatlas(std::string_view xml);

}  // namespace platform
