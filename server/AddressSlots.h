#pragma once
#include <mutex>
#include <string>
#include <unordered_map>

namespace pelto::rankd {

// Counts the connections being served per client address and refuses one
// past `perAddress` (0: no limit), so one client cannot hold every worker.
class AddressSlots {
 public:
  explicit AddressSlots(int perAddress) : perAddress_(perAddress) {}
  bool Take(const std::string& address);
  void Give(const std::string& address);

 private:
  int perAddress_;
  std::mutex mu_;
  std::unordered_map<std::string, int> open_;
};

}  // namespace pelto::rankd
