// Feeds any bytes to the save store as a damaged save file. Reading keeps what it
// can; what it keeps and can write again must read back as the same pairs.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Fuzzsupport.h"
#include "platform/SaveStore.h"

namespace savestore = platform::savestore;
using fuzzsupport::require;

namespace {

constexpr const char* STORE = "fuzz";
std::string storefile;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The store's folder lies in the scratch folder, never in the user's own data.
  setenv("XDG_DATA_HOME", fuzzsupport::scratch().c_str(), 1);
  auto file = savestore::filefor(STORE);
  require(file.has_value());
  storefile = *file;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::writefile(storefile, fuzzsupport::text(data, size));
  const savestore::Entries kept = savestore::read(STORE);
  if (savestore::write(STORE, kept)) require(savestore::read(STORE) == kept);
  return 0;
}
