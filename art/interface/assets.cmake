# The interface images and particle effects of the four resolution sets. README.md tells how to change them.
file(GLOB_RECURSE interface_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*)
set(interface_tools make_interface.py drawing.py assetcache.py)
list(TRANSFORM interface_tools PREPEND ${PROJECT_SOURCE_DIR}/tools/)
set(interface_manifest ${CMAKE_CURRENT_BINARY_DIR}/interface-files.txt)

add_custom_command(
  OUTPUT ${interface_manifest}
  COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/make_interface.py ${CMAKE_CURRENT_LIST_DIR} ${ASSETS_DIR}
          ${interface_manifest}
  DEPENDS ${interface_sources} ${interface_tools}
  COMMENT "Drawing the interface images")
add_custom_target(interface_assets DEPENDS ${interface_manifest})
add_dependencies(assets interface_assets)
