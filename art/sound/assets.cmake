# The music and the effects, rendered from their scores.
file(GLOB scores CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.score)
file(GLOB sound_tools CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/sound/*.py)
set(sounds_stamp ${PROJECT_BINARY_DIR}/art/sounds.stamp)

add_custom_command(
  OUTPUT ${sounds_stamp}
  BYPRODUCTS ${ASSETS_DIR}/sounds/Main.mp3
  COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/build_sounds.py ${ASSETS_DIR}/sounds ${scores}
  COMMAND ${CMAKE_COMMAND} -E touch ${sounds_stamp}
  DEPENDS ${scores} ${sound_tools} ${PROJECT_SOURCE_DIR}/tools/build_sounds.py ${PROJECT_SOURCE_DIR}/tools/assetcache.py
  COMMENT "Rendering the music and the effects"
  VERBATIM)
add_custom_target(sounds DEPENDS ${sounds_stamp})
add_dependencies(assets sounds)
