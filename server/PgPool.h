#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "PgConn.h"

namespace pelto::rankd {

// A fixed set of connections shared by the worker threads: a worker borrows
// one for a statement and gives it back.
class PgPool {
 public:
  // Opens `size` connections and runs `setUp` on each (to prepare statements).
  PgPool(const std::string& address, int size, const std::function<void(PgConn&)>& setUp);  // throws StoreError

  class Lease {
   public:
    Lease(PgPool& pool, std::unique_ptr<PgConn> conn) : pool_(pool), conn_(std::move(conn)) {}
    ~Lease() { pool_.GiveBack(std::move(conn_)); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    PgConn* operator->() { return conn_.get(); }
    PgConn& operator*() { return *conn_; }

   private:
    PgPool& pool_;
    std::unique_ptr<PgConn> conn_;
  };

  // A connection with its link up; throws StoreError when none is free
  // within `wait` or the one free cannot reconnect.
  Lease Borrow(std::chrono::milliseconds wait);

 private:
  void GiveBack(std::unique_ptr<PgConn> conn);

  std::mutex mu_;
  std::condition_variable freed_;
  std::vector<std::unique_ptr<PgConn>> free_;
};

}  // namespace pelto::rankd
