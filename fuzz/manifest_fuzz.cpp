// Feeds any bytes to the asset library as its manifest. Whatever the manifest says,
// every identifier it keeps is listed once and found again, the engine taking it as
// there exactly when its file can be reached, and no asset path reaches a file
// outside the asset root.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>

#include "DefaultAssetLibrary.h"
#include "Fuzzsupport.h"
#include "platform/Assets.h"
#include "vantor/Data.h"
#include "vantor/S.h"

namespace assets = platform::assets;
namespace fs = std::filesystem;
using fuzzsupport::require;

namespace {

bool insideroot(const std::string& file) {
  fs::path below = fs::path(file).lexically_relative(fs::path(assets::root()).lexically_normal());
  return !below.empty() && *below.begin() != ".." && *below.begin() != ".";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  assets::setroot((fuzzsupport::scratch() / "root").string());
  // A few files for the manifest to name, and one beside the root it must not reach.
  fuzzsupport::writefile("root/data/text/a.txt", "a");
  fuzzsupport::writefile("root/data/graphics/B.png", "not a picture");
  fuzzsupport::writefile("outside.txt", "outside");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::writefile(std::string("root/") + DefaultAssetLibrary::MANIFEST, fuzzsupport::text(data, size));
  DefaultAssetLibrary library;
  assets::registerlibrary(library.assets());
  vantor::Data::initassets();

  std::set<std::string> ids;
  for (const auto& entry : library.assets()) require(ids.insert(entry.id).second);
  require(assets::list().size() == ids.size());
  for (const auto& id : ids) {
    require(assets::exists(id));
    // The engine's search takes the first identifier alike but for case, and takes an
    // asset whose file cannot be reached as absent.
    const auto& listed = assets::list();
    const auto first = std::find_if(listed.begin(), listed.end(), [&](const std::string& other) {
      return vantor::S::lowercase(other) == vantor::S::lowercase(id);
    });
    require(first != listed.end() && vantor::Data::assetexists(id) == assets::path(*first).has_value());
    if (auto file = assets::path(id)) require(insideroot(*file) && fs::is_regular_file(*file));
    require(assets::text(id).has_value() == assets::path(id).has_value());
  }
  return 0;
}
