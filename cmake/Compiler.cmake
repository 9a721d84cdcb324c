set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_library(fernwhistle_options INTERFACE)
target_compile_options(fernwhistle_options INTERFACE
  -Wall -Wextra -Wno-missing-field-initializers -fno-math-errno -g1
  $<$<BOOL:${FERNWHISTLE_WERROR}>:-Werror>
  # GCC 12 raises these falsely inside optional, string and vector; the sanitizers catch the true cases.
  "$<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized;-Wno-restrict;-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
target_compile_definitions(fernwhistle_options INTERFACE
  GLM_FORCE_CTOR_INIT GLM_FORCE_PURE FERNWHISTLE_VERSION="${PROJECT_VERSION}")

# Unless a build type says otherwise, the engine, where the time goes, gets -O2. The rules and the recipes
# get -O1, which builds in far less time.
if(NOT CMAKE_BUILD_TYPE)
  add_compile_options(-O1)
  if(NOT FERNWHISTLE_SANITIZE)
    set(FERNWHISTLE_HOT_CODE -O2)
  endif()
endif()

if(FERNWHISTLE_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  target_compile_options(fernwhistle_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
  target_compile_definitions(fernwhistle_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(fernwhistle_options INTERFACE ${sanitizers})
  add_library(keep_libraries_loaded OBJECT tests/KeepLibrariesLoaded.c)
  target_link_libraries(fernwhistle_options INTERFACE keep_libraries_loaded $<TARGET_OBJECTS:keep_libraries_loaded>)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(FERNWHISTLE_COMMON_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set>
  <span> <string> <string_view> <unordered_map> <utility> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `result` to the C++ sources at any depth below the given folders.
function(fernwhistle_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()
