#pragma once
// What the fuzz targets share: a property that fails stops the run as a crash, so
// that the fuzzer keeps the input that broke it; and one scratch folder for readers
// that only take their text from files.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzzsupport {

inline void require(bool holds) {
  if (!holds) std::abort();
}

// A fresh folder, removed when the run ends: in memory where the system has such a
// folder, since some readers are fed through a file (and the save store syncs every
// write to the disk), else in the temporary folder.
inline const std::filesystem::path& scratch() {
  struct Folder {
    Folder() {
      std::error_code ignored;
      std::filesystem::path base =
          std::filesystem::is_directory("/dev/shm", ignored) ? "/dev/shm" : std::filesystem::temp_directory_path();
      std::string pattern = (base / "quandrel-fuzz-XXXXXX").string();
      require(mkdtemp(pattern.data()) != nullptr);
      path = pattern;
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
  };
  static const Folder folder;
  return folder.path;
}

// Replaces a file (a relative path is below the scratch folder), making its folders.
inline void writefile(const std::filesystem::path& path, std::string_view content) {
  auto file = scratch() / path;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  require(static_cast<bool>(out));
}

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzzsupport
