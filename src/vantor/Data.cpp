/*
 * Looks up assets by name without regard to case, and keeps named save stores in memory and on
 * disk. initassets must run before any lookup: it fills two lists in the same order, so that
 * resolve can search the lower-cased one and return the exact identifier at the same index. For
 * saving, so holds the open store's pairs, which load reads, while unsaved holds those not yet
 * written. save and load open the default store when none is open.
 */
#include "vantor/Data.h"

#include <algorithm>

#include "platform/Assets.h"
#include "vantor/Debug.h"
#include "vantor/S.h"

namespace vantor {

namespace assets = platform::assets;
namespace savestore = platform::savestore;

std::vector<std::string> Data::embeddedassets_original;
std::vector<std::string> Data::embeddedassets;
std::string Data::_savefile;
std::optional<savestore::Entries> Data::so;
savestore::Entries Data::unsaved;

namespace {

// The identifier the library knows for a name, ignoring case: the first listed wins.
std::optional<std::string> resolve(const std::string& name) {
  const auto& lower = Data::embeddedassets;
  auto it = std::find(lower.begin(), lower.end(), S::lowercase(name));
  if (it == lower.end()) return std::nullopt;
  return Data::embeddedassets_original[static_cast<std::size_t>(it - lower.begin())];
}

// The asset behind a name, read by the library with its exact identifier.
template <class Read>
auto fetch(const std::string& name, Read read) -> decltype(read(name)) {
  // An unlisted name gives the same empty result as a failed read; saidunreadable can tell the two
  // apart.
  auto id = resolve(name);
  return id ? read(*id) : std::nullopt;
}

}  // namespace

void Data::initassets() {
  embeddedassets_original = assets::list();
  // Cleared first, so that a repeated call keeps the indices of the two lists matched.
  embeddedassets.clear();
  for (const auto& id : embeddedassets_original) embeddedassets.push_back(S::lowercase(id));
}

std::string Data::root() { return assets::root(); }

bool Data::assetexists(const std::string& name) {
  auto id = resolve(name);
  return id && assets::path(*id);
}

bool Data::assetexists_infolder(const std::string& folder, const std::string& name) {
  std::string f = S::lowercase(folder), n = S::lowercase(name);
  int flength = static_cast<int>(f.size()), nlength = static_cast<int>(n.size());
  // The two tests are independent, so a file in a subfolder counts too: "data/text/" with "a.txt"
  // matches "data/text/sub/a.txt".
  return std::any_of(embeddedassets.begin(), embeddedassets.end(), [&](const std::string& id) {
    return S::left(id, flength) == f && S::right(id, nlength) == n;
  });
}

std::optional<platform::Pixels> Data::getgraphicsasset(const std::string& name) { return fetch(name, assets::image); }
std::optional<platform::Imagesize> Data::getgraphicssize(const std::string& name) {
  return fetch(name, assets::imagesize);
}
std::optional<std::string> Data::getfontasset(const std::string& name) { return fetch(name, assets::path); }
std::optional<std::string> Data::getsoundasset(const std::string& name) { return fetch(name, assets::path); }
std::optional<std::string> Data::gettextasset(const std::string& name) { return fetch(name, assets::text); }

bool Data::saidunreadable(const std::string& name) {
  auto id = resolve(name);
  auto fault = id ? assets::unreadable(*id) : std::nullopt;
  if (fault) saycannotread(*id, *fault);
  return fault.has_value();
}

void Data::saycannotread(const std::string& name, const std::string& fault) {
  Debug::log("ERROR: Cannot read \"" + name + "\": " + fault + ".");
}

Data::Wholefile Data::readfile(const std::string& path) { return platform::readwholefile(path); }

std::vector<std::string> Data::loadtext(const std::string& name) {
  std::string id = "data/text/" + name + ".txt";
  // A listed file that cannot be read is as absent as one never listed.
  auto content = assets::exists(id) ? assets::text(id) : std::nullopt;
  if (!content) {
    if (!saidunreadable(id)) Debug::log("ERROR: In loadtext, cannot find \"" + id + "\".");
    // One empty line, so a caller that reads the first line finds one even after a failure.
    return {""};
  }
  // Lines ending in a carriage return and newline then split like those ending in a newline alone.
  std::erase(*content, '\r');
  return S::split(*content, "\n");
}

std::vector<std::vector<std::int32_t>> Data::blank2darray(std::int32_t width, std::int32_t height) {
  // A negative size counts as 0; cast as it is, -1 would become an enormous length.
  return std::vector<std::vector<std::int32_t>>(static_cast<std::size_t>(std::max(width, 0)),
                                                std::vector<std::int32_t>(static_cast<std::size_t>(std::max(height, 0))));
}

void Data::openstore(const std::string& name) {
  _savefile = name;
  so = savestore::read(name);
  // Pairs still waiting for the previous store must not be written into this one.
  unsaved.clear();
}

void Data::opendefaultstore() {
  if (!so) openstore(DEFAULTSAVEFILE);
}

void Data::setsavefile(const std::string& name) {
  if (name != _savefile) openstore(name);
}

// Unlike setsavefile, this reads the store again even under the same name, dropping pairs not yet
// written.
void Data::changesavefile(const std::string& name) { openstore(name); }

void Data::save(const std::string& key, const SaveValue& value) {
  opendefaultstore();
  (*so)[key] = value;
  unsaved[key] = value;
  // Sends every waiting pair, not just this one: if saving "a" failed, a later save of "b" writes
  // both. After a failure both maps keep the pair, so load still finds it.
  auto stored = savestore::update(_savefile, unsaved);
  if (!stored) {
    Debug::log("Error: Unable to save \"" + key + "\".");
    return;
  }
  so = std::move(*stored);
  unsaved.clear();
}

std::optional<Data::SaveValue> Data::load(const std::string& key) {
  opendefaultstore();
  auto it = so->find(key);
  if (it != so->end()) return it->second;
  if (_savefile == DEFAULTSAVEFILE)
    Debug::log("Error: There is no value stored for \"" + key + "\"");
  else
    Debug::log("Error: Savefile + \"" + _savefile + "\" has no value stored for \"" + key + "\"");
  return std::nullopt;
}

void Data::deletesave(const std::string& name) {
  if (name == _savefile) {
    if (!so) return;  // no store is open, so there is nothing to clear
    so->clear();
    // Left in place, these pairs would come back with the next save.
    unsaved.clear();
  }
  savestore::erase(name);
}

}  // namespace vantor
