/*
 * Builds the whole PNG in memory and then writes it in one go. Pixels become filtered rows, the
 * rows become one zlib stream, and that stream is wrapped in a chunk between the header and the
 * end marker. The chunk order is fixed by the format.
 */
#include "Png.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  // Writes the highest byte first, as PNG requires: 300 becomes 0, 0, 1, 44.
  for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  // The length counts the data alone, while the checksum below covers the type and the data.
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  std::vector<std::uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  putBigEndian(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

std::vector<std::uint8_t> rawRows(const Image& image) {
  std::vector<std::uint8_t> raw;
  // Each row takes one filter byte and four bytes per pixel, so a 2 x 1 picture gives 9 bytes.
  raw.reserve(static_cast<std::size_t>(image.height) * (1 + image.width * 4));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.at(x, y);
      // Fully transparent pixels are stored as transparent black so that
      // hidden colour never changes the file.
      const std::uint32_t stored = (p >> 24) == 0 ? 0 : p;
      // Reorders ARGB to the RGBA of the file: 0x80FF0000 becomes FF 00 00 80.
      for (int shift : {16, 8, 0, 24}) raw.push_back(static_cast<std::uint8_t>(stored >> shift));
    }
  }
  return raw;
}

std::vector<std::uint8_t> deflate(const std::vector<std::uint8_t>& raw) {
  // Goes in as the buffer's capacity and comes back as the number of bytes used, hence the resize
  // afterwards.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(size);
  if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
    throw std::runtime_error("zlib could not compress a picture");
  packed.resize(size);
  return packed;
}

}  // namespace

void writePng(const std::string& path, const Image& image) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  putBigEndian(header, static_cast<std::uint32_t>(image.width));
  putBigEndian(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter choice, no interlace
  putChunk(out, "IHDR", header);
  putChunk(out, "IDAT", deflate(rawRows(image)));
  putChunk(out, "IEND", {});
  // Binary mode keeps newline bytes in the data from being translated on Windows.
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // A failed open also ends up here, since writing to an unopened stream leaves it failed.
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace assetgen
