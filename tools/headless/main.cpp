#include "Driver.h"

int main(int argc, char** argv) {
  pelto::headless::Driver driver;
  return driver.Main(argc, argv);
}
