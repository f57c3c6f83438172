# Parsing the card deck costs more than all the other pictures of a card page, and drawing
# the frame's pictures and the icon, or even decoding them, a good part of the start, so the
# pictures that show cards, the frame's and the icon are drawn at build time, by the art
# library's own code, and carried in the program file as one file (read by
# art/bitmapart.cpp): the frame's and the icon as the pixels the program paints, the
# pictures that show cards as PNG files.
add_executable(built_pictures ${CMAKE_SOURCE_DIR}/tools/built_pictures.cpp)
target_link_libraries(built_pictures PRIVATE art)
set(built_pictures_file ${CMAKE_CURRENT_BINARY_DIR}/builtpictures/pictures)
# Ninja makes a command's output folder, the other generators do not.
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/builtpictures)
add_custom_command(OUTPUT ${built_pictures_file}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:built_pictures> ${built_pictures_file}
  DEPENDS built_pictures
  COMMENT "Drawing the pictures that show cards, the frame's and the icon" VERBATIM)
# The assembler takes the file's bytes as they are (.incbin), where a generated C++ array
# of them would take the compiler longer than any other file of the program. It is
# assembled by a command of its own, not as a target's source: the programs that carry it
# wait for it at their link alone, and their files compile while the pictures are drawn.
set(built_pictures_object ${CMAKE_CURRENT_BINARY_DIR}/builtpictures/pictures.o)
add_custom_command(OUTPUT ${built_pictures_object}
  COMMAND ${CMAKE_CXX_COMPILER} -c -x assembler-with-cpp
          -DTOURS_BUILT_PICTURES_FILE="${built_pictures_file}"
          ${CMAKE_CURRENT_SOURCE_DIR}/builtpictures.S -o ${built_pictures_object}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/builtpictures.S ${built_pictures_file}
  COMMENT "Carrying the built pictures in an object file" VERBATIM)
add_custom_target(builtpictures ALL DEPENDS ${built_pictures_object})
# Linked into every program that links the trick library, as its own object: the art library
# refers to it only weakly, so an archive would never give it up.
target_link_libraries(tricks INTERFACE ${built_pictures_object})
# Ninja knows a command's output in every folder, so a program waits for it at its link alone.
# The other generators know it only in this folder: elsewhere the trick library, and so every
# program that links it, waits for the command's target.
if(NOT CMAKE_GENERATOR MATCHES "Ninja")
  add_dependencies(tricks builtpictures)
endif()
