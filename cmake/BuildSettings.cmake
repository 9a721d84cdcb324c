# A publisher's links and ad ids, for example: cmake --preset default -DFERNWHISTLE_MORE_URL=https://...
set(FERNWHISTLE_MORE_URL "" CACHE STRING "The page that the \"More\" buttons open")
set(FERNWHISTLE_PARENTS_URL "" CACHE STRING "The page with information for parents")
set(FERNWHISTLE_SOCIAL_URL "" CACHE STRING "The game's page on a social network")
set(FERNWHISTLE_AD_APP_ID "" CACHE STRING "The game's id at the ad network")
set(FERNWHISTLE_AD_BANNER_ID "" CACHE STRING "The ad unit for banners")
set(FERNWHISTLE_AD_INTERSTITIAL_ID "" CACHE STRING "The ad unit for interstitials")
set(FERNWHISTLE_AD_REWARD_ID "" CACHE STRING "The ad unit for rewarded videos")

option(FERNWHISTLE_DEVELOPER_KEYS "In the runner's menus, P grants coins, and Q and D wipe all saved progress" OFF)

# Only one source file sees them, so a change rebuilds only that file.
configure_file(cmake/BuildSettings.h.in generated/BuildSettings.h @ONLY)
set_source_files_properties(src/core/basics/GameConst.cpp PROPERTIES
  INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/generated)
