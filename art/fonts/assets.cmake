# Free faces from Debian's font packages, packaged under the names the game asks for.
function(package_font name file package)
  find_file(source ${file} PATHS /usr/share/fonts/truetype PATH_SUFFIXES liberation2 liberation yusei-magic
            NO_CACHE REQUIRED)
  file(MAKE_DIRECTORY ${ASSETS_DIR}/fonts)
  configure_file(${source} "${ASSETS_DIR}/fonts/${name}.ttf" COPYONLY)

  # Both licences ask that their text travels with the font. Slim system images leave the documentation out.
  set(licence /usr/share/doc/${package}/copyright)
  if(EXISTS ${licence})
    configure_file(${licence} "${ASSETS_DIR}/fonts/${name}.licence.txt" COPYONLY)
  endif()
endfunction()

package_font("arial" LiberationSans-Regular.ttf fonts-liberation2)
package_font("Marker Felt" YuseiMagic-Regular.ttf fonts-yusei-magic)
