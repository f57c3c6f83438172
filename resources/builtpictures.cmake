# Parsing the card deck costs more than all the other pictures of a card page, and drawing
# the frame's pictures and the icon, or even decoding them, a good part of the start, so the
# pictures that show cards, the frame's and the icon are drawn at build time, by the art
# library's own code, and embedded in the program's libraries as one file (read by
# art/bitmapart.cpp): the frame's and the icon as the pixels the program paints, the
# pictures that show cards as PNG files.
add_executable(built_pictures ${CMAKE_SOURCE_DIR}/tools/built_pictures.cpp)
target_link_libraries(built_pictures PRIVATE art)
set(built_pictures_file ${CMAKE_CURRENT_BINARY_DIR}/builtpictures/pictures)
add_custom_command(OUTPUT ${built_pictures_file}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:built_pictures> ${built_pictures_file}
  DEPENDS built_pictures
  COMMENT "Drawing the pictures that show cards, the frame's and the icon" VERBATIM)
set_source_files_properties(${built_pictures_file} PROPERTIES QT_RESOURCE_ALIAS pictures)
# Stored as they are, so that the program paints the pixels where they lie.
qt_add_resources(tricks builtpictures PREFIX /art OPTIONS -no-compress FILES ${built_pictures_file})
