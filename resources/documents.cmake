# The documents of the "doc" folder beside the program that the hidden print commands
# print, written from the page files by a small program built on the windows' own page
# reader: one per trick (doc/toura<N>.rtf) and one bibliography per window
# (doc/biblio01.rtf to doc/biblio04.rtf). The pages' pictures are drawn as the program
# draws them, so it links the program's libraries, whichever files they hold.
add_executable(printed_documents ${CMAKE_SOURCE_DIR}/tools/printed_documents.cpp
  ${CMAKE_SOURCE_DIR}/tools/screenpages.cpp ${CMAKE_SOURCE_DIR}/tools/sheetpage.cpp)
target_link_libraries(printed_documents PRIVATE tricks)

set(TOURS_DOC_DIR ${CMAKE_BINARY_DIR}/doc)
# One command a window, in the order of their bibliographies (biblio01.rtf to biblio04.rtf):
# the build writes them side by side, and a page file changed writes its window's alone.
# Qt keeps caches until the program ends; a sanitized build must not count them as leaks.
set(documents)
set(bibliography 0)
foreach(window misc cards numbers dice)
  math(EXPR bibliography "${bibliography} + 1")
  file(GLOB window_pages CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pages/${window}/tour*.txt)
  set(window_documents ${TOURS_DOC_DIR}/biblio0${bibliography}.rtf)
  foreach(page_file ${window_pages})
    get_filename_component(name ${page_file} NAME_WE)
    string(REGEX REPLACE "^tour0*" "" number ${name})
    list(APPEND window_documents ${TOURS_DOC_DIR}/toura${number}.rtf)
  endforeach()
  add_custom_command(OUTPUT ${window_documents}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:printed_documents> ${CMAKE_CURRENT_SOURCE_DIR}/pages ${TOURS_DOC_DIR} ${window}
    DEPENDS printed_documents ${window_pages}
    COMMENT "Writing the printed documents of the ${window} window" VERBATIM)
  list(APPEND documents ${window_documents})
endforeach()
add_custom_target(documents ALL DEPENDS ${documents})
