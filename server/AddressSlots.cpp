/*
 * Keeps a locked count per address: Take refuses at the limit, and each Take that succeeded needs
 * one Give, or the address stays charged for it.
 */
#include "AddressSlots.h"

namespace pelto::rankd {

bool AddressSlots::Take(const std::string& address) {
  if (perAddress_ <= 0) return true;
  std::lock_guard lock(mu_);
  int& n = open_[address];
  if (n >= perAddress_) return false;
  ++n;
  return true;
}

void AddressSlots::Give(const std::string& address) {
  if (perAddress_ <= 0) return;
  std::lock_guard lock(mu_);
  auto it = open_.find(address);
  if (it != open_.end() && --it->second <= 0) open_.erase(it);  // the table holds only open addresses
}

}  // namespace pelto::rankd
