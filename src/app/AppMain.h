#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Manager.h"
#include "platform/GameWorld.h"
#include "platform/Log.h"

namespace pelto {

class SaveManager;
class HttpNetManager;
class SoundManager;
class ResourcesManager;
class ModelManager;
class ViewManager;
class ConfigManager;
class GameManager;

// The manager registry of the current world. Managers live as long as their
// world and are reached only through the accessors below.
class AppMain {
 public:
  static AppMain& Inst() { return WorldLocal<AppMain>(); }

  // Registers a new T under name and returns null; when the name is taken,
  // returns the registered manager as a T (null, logged, if it is another type).
  template <typename T>
  T* AddManager(const std::string& name) {
    if (Manager* m = Find(name)) return Cast<T>(m, name);
    auto owned = std::make_unique<T>();
    Manager* raw = owned.get();
    managers_.emplace_back(name, std::move(owned));
    raw->OnCreate();
    return nullptr;
  }

  template <typename T>
  T* GetManager(const std::string& name) const {
    Manager* m = Find(name);
    return m ? Cast<T>(m, name) : nullptr;
  }

  // Registers the eight managers in their fixed order, then hands the rules
  // their screens (the view manager) and outlets (sound, analytics, rank).
  // The shell's (AppStartUp.cpp).
  void StartUp();
  // Registers only the rules' managers (save, config, game) in the same
  // relative order, leaving screens and outlets silent: a world of the rules
  // alone, for the rule tests and a simulator.
  void StartRules();
  // The managers' start phase, in registration order.
  void RunStartPhase();
  bool IsStarted() const { return !managers_.empty(); }

  // The rules' managers.
  SaveManager* SaveMgr() const;
  // Inline once found: the tables are read on every tick.
  ConfigManager* ConfigMgr() const { return config_ ? config_ : FindConfigMgr(); }
  GameManager* GameMgr() const;
  // The shell's (AppStartUp.cpp): a rules-only build has no definitions.
  HttpNetManager* HttpNetMgr() const;
  SoundManager* SoundMgr() const;
  ResourcesManager* ResMgr() const;
  ModelManager* ModelMgr() const;
  ViewManager* ViewMgr() const;

 private:
  Manager* Find(const std::string& name) const {
    for (auto& [n, m] : managers_)
      if (n == name) return m.get();
    return nullptr;
  }
  // The registered T, looked up once: managers stay registered, at the same
  // address, for the life of their world. A miss holds until another
  // manager is registered (a world of the rules alone has no save manager).
  template <typename T>
  T* Cached(T*& slot, std::size_t& missedAt, const char* name) const {
    if (slot || missedAt == managers_.size()) return slot;
    slot = GetManager<T>(name);
    if (!slot) missedAt = managers_.size();
    return slot;
  }
  ConfigManager* FindConfigMgr() const;
  template <typename T>
  static T* Cast(Manager* m, const std::string& name) {
    T* t = dynamic_cast<T*>(m);
    if (!t) platform::Log::Error("manager " + name + " is not of the asked type");
    return t;
  }

  std::vector<std::pair<std::string, std::unique_ptr<Manager>>> managers_;
  static constexpr std::size_t kNotMissed = ~std::size_t{0};
  mutable SaveManager* save_ = nullptr;
  mutable ConfigManager* config_ = nullptr;
  mutable GameManager* game_ = nullptr;
  // The count of managers when a look-up above missed.
  mutable std::size_t saveMissed_ = kNotMissed, configMissed_ = kNotMissed, gameMissed_ = kNotMissed;
};

}  // namespace pelto
