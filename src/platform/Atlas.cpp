/*
 * Parses atlas XML with pugixml and copies it into records that own their strings, so nothing
 * points into the document once it is freed. Each SubTexture child of the first element becomes
 * one piece, and a missing attribute reads as "", 0 or false instead of failing the whole atlas.
 */
#include "platform/Atlas.h"

#include <pugixml.hpp>

namespace platform {

namespace {

SubTexture readsubtexture(const pugi::xml_node& node) {
  SubTexture piece;
  piece.name = node.attribute("name").as_string();
  piece.x = node.attribute("x").as_double();
  piece.y = node.attribute("y").as_double();
  piece.width = node.attribute("width").as_double();
  piece.height = node.attribute("height").as_double();
  AtlasFrame frame{node.attribute("frameX").as_double(), node.attribute("frameY").as_double(),
                   node.attribute("frameWidth").as_double(), node.attribute("frameHeight").as_double()};
  // Both sides must be above 0: frameWidth 32 with no frameHeight reads as 32 by 0 and leaves the
  // piece without a frame.
  if (frame.width > 0 && frame.height > 0) piece.frame = frame;
  piece.rotated = node.attribute("rotated").as_bool();
  return piece;
}

}  // namespace

AtlasReading readatlas(std::string_view xml) {
  AtlasReading reading;
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  // The kind is still Malformed by default here, so only the error needs setting.
  if (!parsed) {
    reading.error = std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset);
    return reading;
  }
  pugi::xml_node first = doc.document_element();
  if (std::string_view(first.name()) != "TextureAtlas") {
    reading.kind = AtlasReading::Kind::NotAtlas;
    return reading;
  }
  reading.kind = AtlasReading::Kind::Atlas;
  reading.atlas.imagepath = first.attribute("imagePath").as_string();
  for (pugi::xml_node node : first.children("SubTexture")) reading.atlas.subtextures.push_back(readsubtexture(node));
  return reading;
}

}  // namespace platform
