/*
 * Stores each key as an entry with a key and a value attribute in one XML file. Nothing is cached:
 * a getter parses the whole file, and a setter parses it, replaces one entry and writes it all
 * back.
 */
#include "engine/system/Preferences.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace engine::preferences {
namespace {

std::string storePath() { return files::writableFolder() + "Preferences.xml"; }

// A missing or damaged file is an empty store.
pugi::xml_document load() {
  pugi::xml_document store;
  if (!store.load_file(storePath().c_str()) || !store.child("preferences")) {
    store.reset();
    store.append_child("preferences");
  }
  return store;
}

pugi::xml_node findEntry(const pugi::xml_document& store, const std::string& key) {
  // Gives a null node for an unknown key. pugixml lets attributes be read from it, which yields
  // the getters' defaults.
  return store.child("preferences").find_child_by_attribute("key", key.c_str());
}

template <class Value>
void set(const std::string& key, Value value) {
  const pugi::xml_document store = load();
  pugi::xml_node entries = store.child("preferences");
  // Removing the old entry first keeps one entry per key. For a new key the node is null and
  // nothing is removed.
  entries.remove_child(findEntry(store, key));
  pugi::xml_node entry = entries.append_child("entry");
  entry.append_attribute("key") = key.c_str();
  entry.append_attribute("value") = value;

  std::ostringstream text;
  store.save(text);
  if (!files::write(storePath(), text.str())) log("preferences: cannot write %s", storePath().c_str());
}

}  // namespace

void setBool(const std::string& key, bool value) { set(key, value); }
void setInt(const std::string& key, int value) { set(key, value); }
void setString(const std::string& key, const std::string& value) { set(key, value.c_str()); }

bool getBool(const std::string& key) { return findEntry(load(), key).attribute("value").as_bool(); }
int getInt(const std::string& key) { return findEntry(load(), key).attribute("value").as_int(); }
// The text belongs to the temporary document, which lives just long enough for it to be copied
// into the result.
std::string getString(const std::string& key) { return findEntry(load(), key).attribute("value").as_string(); }

}  // namespace engine::preferences
