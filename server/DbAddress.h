#pragma once
#include <string>

namespace pelto::rankd {

// Whether `db` is a PostgreSQL address (postgresql:// or postgres://)
// rather than an SQLite file.
bool IsPostgresAddress(const std::string& db);

// `address` with its password (user:PASSWORD@ or password=...) as "***",
// for messages.
std::string RedactAddress(const std::string& address);

// `text` with every copy of `address`'s password as "***".
std::string RedactIn(std::string text, const std::string& address);

}  // namespace pelto::rankd
