#pragma once
// Picture files cut short after their headers, which claim any size: a reader that
// trusts the claim makes that many pixels before it finds the data missing.

#include <cstdint>
#include <string>

namespace testsupport {

inline std::string bigendian32(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// PNG checks each chunk's CRC-32 before it reads the chunk.
inline std::uint32_t crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline std::string pngchunk(const std::string& type, const std::string& data) {
  return bigendian32(static_cast<std::uint32_t>(data.size())) + type + data + bigendian32(crc32(type + data));
}

// The signature and a valid header chunk of an 8-bit RGBA picture, then an empty
// data chunk and the end chunk.
inline std::string pngheader(std::uint32_t width, std::uint32_t height) {
  const std::string header = bigendian32(width) + bigendian32(height) + std::string("\x08\x06\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + pngchunk("IHDR", header) + pngchunk("IDAT", "") + pngchunk("IEND", "");
}

}  // namespace testsupport
