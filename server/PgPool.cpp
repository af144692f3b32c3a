/*
 * Lends idle connections from a mutex-guarded list: Borrow waits for one and wraps it in a Lease,
 * whose destructor returns it and wakes a waiter.
 */
#include "PgPool.h"

#include "RankStore.h"

namespace pelto::rankd {

PgPool::PgPool(const std::string& address, int size, const std::function<void(PgConn&)>& setUp) {
  for (int i = 0; i < size; ++i) {
    free_.push_back(std::make_unique<PgConn>(address, "pelto-rankd"));
    setUp(*free_.back());
  }
}

PgPool::Lease PgPool::Borrow(std::chrono::milliseconds wait) {
  std::unique_ptr<PgConn> conn;
  {
    std::unique_lock lock(mu_);
    if (!freed_.wait_for(lock, wait, [this] { return !free_.empty(); }))
      throw StoreError("every database connection stayed busy");
    conn = std::move(free_.back());
    free_.pop_back();
  }
  if (!conn->Ready()) {
    // No Lease holds it yet, so it is returned by hand; otherwise the pool would shrink by one at
    // each failed reconnect.
    GiveBack(std::move(conn));
    throw StoreError("lost the database and cannot reconnect");
  }
  return Lease(*this, std::move(conn));
}

void PgPool::GiveBack(std::unique_ptr<PgConn> conn) {
  std::lock_guard lock(mu_);
  free_.push_back(std::move(conn));
  freed_.notify_one();
}

}  // namespace pelto::rankd
