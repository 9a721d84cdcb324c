find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(system REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image glesv2 bullet openal freetype2 sqlite3 pugixml libplist-2.0 libmd libcurl)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::system spdlog::spdlog Threads::Threads)

foreach(name meshoptimizer DetourCrowd Detour Recast)
  find_library(${name}_LIBRARY ${name} REQUIRED)
  target_link_libraries(engine_libraries INTERFACE ${${name}_LIBRARY})
endforeach()

find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_HEADERS})

target_link_libraries(fernwhistle_options INTERFACE fmt::fmt)
