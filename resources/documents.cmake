# The documents of the "doc" folder beside the program that the hidden print commands
# print, written from the page files by a small program built on the windows' own page
# reader: one per trick (doc/toura<N>.rtf) and one bibliography per window
# (doc/biblio01.rtf to doc/biblio04.rtf). The pages' pictures are drawn as the program
# draws them, so it links the program's libraries, whichever files they hold.
add_executable(printed_documents ${CMAKE_SOURCE_DIR}/tools/printed_documents.cpp
  ${CMAKE_SOURCE_DIR}/tools/screenpages.cpp ${CMAKE_SOURCE_DIR}/tools/sheetpage.cpp)
target_link_libraries(printed_documents PRIVATE tricks)

file(GLOB_RECURSE document_pages CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pages/*/tour*.txt)
set(TOURS_DOC_DIR ${CMAKE_BINARY_DIR}/doc)
set(documents)
foreach(window_bibliography 01 02 03 04)
  list(APPEND documents ${TOURS_DOC_DIR}/biblio${window_bibliography}.rtf)
endforeach()
foreach(page_file ${document_pages})
  get_filename_component(name ${page_file} NAME_WE)
  string(REGEX REPLACE "^tour0*" "" number ${name})
  list(APPEND documents ${TOURS_DOC_DIR}/toura${number}.rtf)
endforeach()
# Qt keeps caches until the program ends; a sanitized build must not count them as leaks.
# Drawing the pictures needs a GUI application, without a screen at build time.
add_custom_command(OUTPUT ${documents}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:printed_documents> ${CMAKE_CURRENT_SOURCE_DIR}/pages ${TOURS_DOC_DIR}
  DEPENDS printed_documents ${document_pages}
  COMMENT "Writing the printed documents" VERBATIM)
add_custom_target(documents ALL DEPENDS ${documents})
