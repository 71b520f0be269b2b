# The packaged database. The library's rows come from art/pictures/, and the game rows are derived from them.
set(catalogue_sql
    ${PROJECT_BINARY_DIR}/art/library.sql
    ${CMAKE_CURRENT_LIST_DIR}/games.sql
    ${CMAKE_CURRENT_LIST_DIR}/rewards.sql
    ${CMAKE_CURRENT_LIST_DIR}/first-state.sql)

add_custom_command(
  OUTPUT ${ASSETS_DIR}/CDB.db
  COMMAND pack-database ${ASSETS_DIR}/CDB.db ${catalogue_sql}
  DEPENDS pack-database ${catalogue_sql}
  COMMENT "Packing the catalogue"
  VERBATIM)
add_custom_target(catalogue DEPENDS ${ASSETS_DIR}/CDB.db)
add_dependencies(catalogue pictures)
add_dependencies(assets catalogue)
