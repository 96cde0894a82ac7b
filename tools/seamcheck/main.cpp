// Build step: stops the build when a file breaks a seam between the layers.
// Usage: quandrel_seamcheck <stamp> <source tree> <file>...
// Each breach is reported as "file:line: what", the form editors jump to; the
// stamp file is written only when every file is clean.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "Seam.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: quandrel_seamcheck <stamp> <source tree> <file>...\n";
    return 2;
  }
  const std::filesystem::path tree = std::filesystem::absolute(argv[2]);
  bool clean = true;
  for (int i = 3; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::cerr << argv[i] << ": cannot be read\n";
      clean = false;
      continue;
    }
    std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string place = std::filesystem::absolute(argv[i]).lexically_relative(tree).generic_string();
    for (const auto& breach : seamcheck::breaches(place, source)) {
      std::cerr << argv[i] << ":" << breach.line << ": " << breach.what << " " << seamcheck::meaning(breach.seam) << "\n";
      clean = false;
    }
  }
  if (!clean) return 1;
  std::ofstream(argv[1]) << "Seams hold\n";
  return 0;
}
