#pragma once
#include <functional>
#include <string>

namespace pelto::platform {

// The store's minors' play-time compliance kit: started with the store's
// client id and three switches, it answers with a result code; the game then
// says it has entered. The desktop has LocalComplianceKit; a phone build
// installs an adapter of the store's SDK.
class ComplianceKit {
 public:
  struct Settings {
    std::string clientId;
    bool useTimeLimit = true;
    bool usePaymentLimit = true;
    bool showSwitchAccount = false;
  };
  using ResultHandler = std::function<void(int code, const std::string& message)>;
  using ErrorHandler = std::function<void(const std::string& message)>;

  // A player allowed to play.
  static constexpr int kLoginSuccess = 500;

  virtual ~ComplianceKit() = default;
  virtual void Init(const Settings& settings, ResultHandler onResult, ErrorHandler onError) = 0;
  virtual void EnterGame() = 0;
};

// The desktop's kit: every player may play. Init answers kLoginSuccess at
// once (an empty client id is an error instead).
class LocalComplianceKit : public ComplianceKit {
 public:
  static LocalComplianceKit& Inst();  // the current world's
  void Init(const Settings& settings, ResultHandler onResult, ErrorHandler onError) override;
  void EnterGame() override { entered_ = true; }
  bool Entered() const { return entered_; }
  const Settings& Started() const { return settings_; }

 private:
  Settings settings_;
  bool entered_ = false;
};

}  // namespace pelto::platform
