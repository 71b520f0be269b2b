# The picture library: icons in the assets, pictures and thumbnail archives in the content, and the catalogue's rows.
set(library_sql ${PROJECT_BINARY_DIR}/art/library.sql)
file(GLOB_RECURSE picture_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/* ${PROJECT_SOURCE_DIR}/tools/pictures/*.py)

add_custom_command(
  OUTPUT ${library_sql} ${ASSETS_DIR}/CREDITS.txt ${CONTENT_DIR}/CREDITS.txt
  COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/build_pictures.py ${CMAKE_CURRENT_LIST_DIR}/library.txt
          ${ASSETS_DIR} ${CONTENT_DIR} ${library_sql}
  DEPENDS ${picture_sources} ${PROJECT_SOURCE_DIR}/tools/build_pictures.py ${PROJECT_SOURCE_DIR}/tools/assetcache.py
  COMMENT "Cutting the pictures"
  USES_TERMINAL VERBATIM)
add_custom_target(pictures DEPENDS ${library_sql})
add_dependencies(assets pictures)
