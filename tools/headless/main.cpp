/*
 * Starts the driver with a curl HTTP client and returns its result.
 */
#include "Driver.h"
#include "platform/Http.h"
#include "platform/curl/CurlHttpClient.h"

int main(int argc, char** argv) {
  pelto::headless::Driver driver;
  return driver.Main(argc, argv, pelto::platform::MakeCurlHttpClient());
}
