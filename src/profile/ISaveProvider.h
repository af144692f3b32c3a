/*
 * An abstract store of string, int and float settings by key, so that callers need not know where
 * the values are kept.
 */
#pragma once
#include <string>

namespace pelto {

// A key-value store of settings.
class ISaveProvider {
 public:
  // Virtual, so deleting through this interface runs the implementation's destructor.
  virtual ~ISaveProvider() = default;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual std::string GetString(const std::string& key) = 0;
  virtual int GetInt(const std::string& key) = 0;
  virtual float GetFloat(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  virtual void DeleteByKey(const std::string& key) = 0;
};

}  // namespace pelto
