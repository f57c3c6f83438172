# Text pages: one UTF-8 file per trick under resources/pages/<window>/, compiled into the
# trick library as resources under :/pages/<window>/. This file is read before the trick
# library exists, so the resource is added once the top-level file has been read.
file(GLOB_RECURSE TOURS_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pages/*.txt)
set_property(GLOBAL PROPERTY TOURS_PAGE_FILES ${TOURS_PAGE_FILES})

function(tours_add_page_resources)
  get_property(files GLOBAL PROPERTY TOURS_PAGE_FILES)
  if(files)
    qt_add_resources(tricks pages PREFIX / BASE ${CMAKE_SOURCE_DIR}/resources OPTIONS ${TOURS_RCC_OPTIONS}
                     FILES ${files})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tours_add_page_resources)
