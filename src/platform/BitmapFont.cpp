/*
 * Parses a font description with pugixml and copies its elements into records that outlive the
 * document. Only text without a usable XML document fails. The root element's name is not checked,
 * and absent sections or attributes leave empty lists, empty strings or zeros.
 */
#include "platform/BitmapFont.h"

#include <pugixml.hpp>

namespace platform {

namespace {

BitmapGlyph readglyph(const pugi::xml_node& node) {
  BitmapGlyph glyph;
  glyph.id = node.attribute("id").as_int();
  glyph.x = node.attribute("x").as_double();
  glyph.y = node.attribute("y").as_double();
  glyph.width = node.attribute("width").as_double();
  glyph.height = node.attribute("height").as_double();
  glyph.xoffset = node.attribute("xoffset").as_double();
  glyph.yoffset = node.attribute("yoffset").as_double();
  glyph.xadvance = node.attribute("xadvance").as_double();
  glyph.page = node.attribute("page").as_int();
  return glyph;
}

}  // namespace

BitmapFontReading readbitmapfont(std::string_view xml) {
  BitmapFontReading reading;
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  pugi::xml_node root = doc.document_element();
  // The parse result is tested again for the message because its description explains nothing when
  // parsing succeeded but left no element.
  if (!parsed || !root) {
    reading.error = parsed ? "no element" : std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset);
    return reading;
  }
  reading.ok = true;
  BitmapFontDescription& font = reading.font;
  // Without an "info" element this is a null node, whose attributes read as "" without a check;
  // the lookups below rely on the same rule.
  pugi::xml_node info = root.child("info");
  font.face = info.attribute("face").as_string();
  font.size = info.attribute("size").as_string();
  pugi::xml_node common = root.child("common");
  font.lineheight = common.attribute("lineHeight").as_double();
  font.base = common.attribute("base").as_double();
  for (pugi::xml_node page : root.child("pages").children("page")) {
    pugi::xml_attribute file = page.attribute("file");
    // A page without "file" still takes its place in the list, so later pages keep their
    // positions: if the second of three lacks it, the third stays at index 2.
    font.pages.push_back(file ? std::optional<std::string>(file.as_string()) : std::nullopt);
  }
  for (pugi::xml_node node : root.child("chars").children("char")) font.chars.push_back(readglyph(node));
  for (pugi::xml_node node : root.child("kernings").children("kerning"))
    font.kernings.push_back({node.attribute("first").as_int(), node.attribute("second").as_int(),
                             node.attribute("amount").as_double()});
  return reading;
}

}  // namespace platform
