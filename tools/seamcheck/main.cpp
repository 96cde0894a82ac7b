// Build step: stops the build when a file outside the platform layer breaks the
// SDL seam. Usage: quandrel_seamcheck <stamp> <file>...
// Each breach is reported as "file:line: what", the form editors jump to; the
// stamp file is written only when every file is clean.

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "Seam.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: quandrel_seamcheck <stamp> <file>...\n";
    return 2;
  }
  bool clean = true;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::cerr << argv[i] << ": cannot be read\n";
      clean = false;
      continue;
    }
    std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const auto& breach : seamcheck::breaches(source)) {
      std::cerr << argv[i] << ":" << breach.line << ": " << breach.what << " outside src/platform/\n";
      clean = false;
    }
  }
  if (!clean) return 1;
  std::ofstream(argv[1]) << "SDL seam holds\n";
  return 0;
}
