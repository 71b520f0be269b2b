/*
 * A key-value interface for settings, and an implementation that forwards it to the engine's
 * preferences. The public operations hand the matching preference function to one of two private
 * templates, which make the call and report success. Since an operation answers with a bool, a
 * storage that can fail fits the same calls.
 */
#pragma once

#include <string>

#include "engine/system/Preferences.h"

class IStorage {
 public:
  using Key = const std::string&;

  virtual bool LoadAll() = 0;
  virtual bool SaveAll() = 0;
  virtual bool setBool(Key key, bool value) = 0;
  virtual bool getBool(Key key, bool& value) = 0;
  virtual bool setString(Key key, const std::string& value) = 0;
  virtual bool getString(Key key, std::string& value) = 0;
  virtual bool setInt(Key key, int value) = 0;
  virtual bool getInt(Key key, int& value) = 0;

 protected:
  // Protected and not virtual: a storage can't be deleted through an IStorage pointer, so its
  // owner has to hold it as its concrete type.
  ~IStorage() = default;
};

// Storage in the engine's preferences, which load and save themselves. No operation fails.
class UserDefaultStorage final : public IStorage {
 public:
  bool LoadAll() override { return true; }
  bool SaveAll() override { return true; }
  bool setBool(Key key, bool value) override { return set(engine::preferences::setBool, key, value); }
  bool getBool(Key key, bool& value) override { return get(engine::preferences::getBool, key, value); }
  bool setString(Key key, const std::string& value) override { return set(engine::preferences::setString, key, value); }
  bool getString(Key key, std::string& value) override { return get(engine::preferences::getString, key, value); }
  bool setInt(Key key, int value) override { return set(engine::preferences::setInt, key, value); }
  bool getInt(Key key, int& value) override { return get(engine::preferences::getInt, key, value); }

 private:
  static bool set(auto write, Key key, const auto& value) {
    write(key, value);
    return true;
  }
  // `value` is overwritten with whatever the engine returns, so a default put there beforehand
  // doesn't survive the call.
  static bool get(auto read, Key key, auto& value) {
    value = read(key);
    return true;
  }
};
