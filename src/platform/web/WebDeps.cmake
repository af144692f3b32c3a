# What the browser build takes from outside, prepared by scripts/web in
# PELTO_WEB_DEPS: nlohmann/json's headers (a link to Debian's, alone, so no
# other system header is seen), zlib and simdjson built for WebAssembly from
# Debian's source packages.
if(NOT PELTO_WEB_DEPS)
  message(FATAL_ERROR "PELTO_WEB_DEPS is not set: build the web version with scripts/web")
endif()
# scripts/web sets ccache as Emscripten's compiler wrapper; a second one around em++ would only cost.
set(CMAKE_CXX_COMPILER_LAUNCHER "")
# Content errors and the driver's command errors are exceptions: they must be caught, not abort.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${PELTO_WEB_DEPS}/include)
add_library(ZLIB::ZLIB STATIC IMPORTED)
set_target_properties(ZLIB::ZLIB PROPERTIES IMPORTED_LOCATION ${PELTO_WEB_DEPS}/lib/libz.a
  INTERFACE_INCLUDE_DIRECTORIES ${PELTO_WEB_DEPS}/include)
add_library(PkgConfig::SIMDJSON STATIC IMPORTED)
set_target_properties(PkgConfig::SIMDJSON PROPERTIES IMPORTED_LOCATION ${PELTO_WEB_DEPS}/lib/libsimdjson.a
  INTERFACE_INCLUDE_DIRECTORIES ${PELTO_WEB_DEPS}/include)
set(SIMDJSON_FOUND TRUE)
# No threads in the page (a browser gives them only to cross-origin isolated
# pages, which a page on the local network is not): std::thread then fails at
# once and its users fall back to working on the main thread.
add_library(Threads::Threads INTERFACE IMPORTED)
