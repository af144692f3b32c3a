#pragma once
#include <string>

namespace pelto {

struct AppConst {
  static constexpr int GameFrameRate = 60;
  static constexpr const char* AppName = "Pelto";
  static constexpr const char* AppPrefix = "Pelto_";
  static constexpr const char* ConfigPath = "Config/";
  static constexpr const char* UserSaveName = "User.s";
  // The persistent data folder followed by "/Save".
  static std::string SavePath();
};

namespace ManagerName {
inline constexpr const char* Save = "SaveManager";
inline constexpr const char* HttpNet = "HttpNetManager";
inline constexpr const char* Sound = "SoundManager";
inline constexpr const char* Resource = "ResourceManager";
inline constexpr const char* Model = "ModelManager";
inline constexpr const char* View = "ViewManager";
inline constexpr const char* Config = "ConfigManager";
inline constexpr const char* Game = "GameManager";
}  // namespace ManagerName

}  // namespace pelto
