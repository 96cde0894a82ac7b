#include "platform/SaveStore.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/Saveformat.h"

// The browser's local storage, which keeps a page's text under keys across reloads. A
// browser that refuses the page its storage (private modes, a full quota) fails the
// write, as a full disk fails the desktop's.
EM_JS(char*, storageread, (const char* key), {
  let text = null;
  try {
    text = window.localStorage.getItem(UTF8ToString(key));
  } catch (refused) {
  }
  return text === null ? 0 : allocateUTF8(text);
});
EM_JS(int, storagewrite, (const char* key, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (refused) {
    return 0;
  }
});
EM_JS(int, storageerase, (const char* key), {
  try {
    window.localStorage.removeItem(UTF8ToString(key));
    return 1;
  } catch (refused) {
    return 0;
  }
});

namespace platform::savestore {

namespace {

// Stores are kept under "quandrel/<name>.json", as the desktop's files are named in
// their folder.
constexpr const char* APPFOLDER = "quandrel/";

std::function<void()>& pausebeforereplace() {
  static std::function<void()> pause;
  return pause;
}

std::optional<Entries> stored(const std::string& key) {
  char* text = storageread(key.c_str());
  if (!text) return Entries{};
  Entries entries = parsed(text);
  std::free(text);
  return entries;
}

// The page runs alone on its thread: reading the store, changing it and writing it
// back is one step that nothing cuts into.
template <class Change>
std::optional<Entries> rewrite(const std::string& name, Change change) {
  auto key = filefor(name);
  if (!key) return std::nullopt;
  auto entries = stored(*key);
  change(*entries);
  auto content = serialised(*entries);
  if (!content) return std::nullopt;
  if (pausebeforereplace()) pausebeforereplace()();
  if (!storagewrite(key->c_str(), content->c_str())) return std::nullopt;
  return entries;
}

}  // namespace

std::optional<std::string> filefor(const std::string& name) {
  if (!safename(name)) return std::nullopt;
  return APPFOLDER + name + std::string(STOREENDING);
}

Entries read(const std::string& name) {
  auto key = filefor(name);
  if (!key) return {};
  return stored(*key).value_or(Entries{});
}

bool write(const std::string& name, const Entries& entries) {
  return rewrite(name, [&](Entries& kept) { kept = entries; }).has_value();
}

std::optional<Entries> update(const std::string& name, const Entries& changes) {
  return rewrite(name, [&](Entries& kept) {
    for (const auto& [key, value] : changes) kept.insert_or_assign(key, value);
  });
}

bool erase(const std::string& name) {
  auto key = filefor(name);
  return key && storageerase(key->c_str());
}

void setpausebeforereplace(std::function<void()> pause) { pausebeforereplace() = std::move(pause); }

}  // namespace platform::savestore
