# The `assets` target fills <build>/assets, which the programs find from their own location.

set(AEONMARCH_ASSETS ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${AEONMARCH_ASSETS}/fonts)

# What the game reads as it is written is linked, so that an edit shows without a build.
foreach(folder Resources scenes models developer)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${AEONMARCH_ASSETS}/${folder} SYMBOLIC)
endforeach()

find_file(LATIN_FONT Mplus1-Black.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)
find_file(CYRILLIC_FONT Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED)
file(COPY ${LATIN_FONT} ${CYRILLIC_FONT} DESTINATION ${AEONMARCH_ASSETS}/fonts)

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/pictures/*.svg)
foreach(drawing IN LISTS drawings)
  string(REGEX REPLACE "svg$" "png" picture ${AEONMARCH_ASSETS}/${drawing})
  cmake_path(GET picture PARENT_PATH folder)
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(
    OUTPUT ${picture}
    COMMAND ${RSVG_CONVERT} --output ${picture} ${CMAKE_SOURCE_DIR}/assets/${drawing}
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/${drawing})
  list(APPEND pictures ${picture})

  # A small screen keeps a picture of 256 pixels or more a side at half its size. One that is also 512 or more
  # along a side it reads from this, drawn at that size, so that the whole picture is never decoded. The size is
  # read here, so a change to the drawing configures anew.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/${drawing})
  file(READ ${CMAKE_SOURCE_DIR}/assets/${drawing} header LIMIT 400)
  if(header MATCHES "<svg[^>]* width=\"([0-9]+)\" height=\"([0-9]+)\"")
    set(width ${CMAKE_MATCH_1})
    set(height ${CMAKE_MATCH_2})
    if(width GREATER_EQUAL 256 AND height GREATER_EQUAL 256
       AND (width GREATER_EQUAL 512 OR height GREATER_EQUAL 512))
      string(REGEX REPLACE "png$" "half.png" half ${picture})
      math(EXPR halfWidth "${width} / 2")
      math(EXPR halfHeight "${height} / 2")
      add_custom_command(
        OUTPUT ${half}
        COMMAND ${RSVG_CONVERT} --width ${halfWidth} --height ${halfHeight} --output ${half}
                ${CMAKE_SOURCE_DIR}/assets/${drawing}
        DEPENDS ${CMAKE_SOURCE_DIR}/assets/${drawing})
      list(APPEND pictures ${half})
    endif()
  endif()
endforeach()

add_custom_target(assets ALL DEPENDS ${pictures})
