# The programs look for "assets" beside themselves, so they run from any working folder.
find_file(LATIN_FONT ComicNeue-Bold.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/comic-neue truetype/comic-neue REQUIRED)
find_file(CHINESE_FONT wqy-microhei.ttc PATHS /usr/share/fonts PATH_SUFFIXES truetype/wqy REQUIRED)

set(asset_folder ${CMAKE_BINARY_DIR}/assets)
file(COPY ${LATIN_FONT} ${CHINESE_FONT} DESTINATION ${asset_folder}/fonts FOLLOW_SYMLINK_CHAIN)

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS assets/*)
add_custom_command(OUTPUT assets.stamp
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${asset_folder}
  COMMAND ${CMAKE_COMMAND} -E touch assets.stamp
  DEPENDS ${asset_files}
  COMMENT "Copying the assets")
add_custom_target(copy_assets ALL DEPENDS assets.stamp)
