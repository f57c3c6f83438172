# The card faces, the joker and the back are drawn from an SVG solitaire deck. The default
# deck is the "paris" deck of Debian's gnome-cards-data (GPL-3 or later, so it goes with this program's GPL-3); it is
# taken from the system at build time and embedded, never kept in the repository.
set(TOURS_CARD_DECK "" CACHE FILEPATH "SVG card deck (.svg or .svgz) with ids club_1 .. spade_king, joker_red, back")
if(NOT TOURS_CARD_DECK)
  find_file(TOURS_CARD_DECK_FOUND paris.svgz PATHS /usr/share/aisleriot/cards /usr/local/share/aisleriot/cards NO_DEFAULT_PATH)
  if(NOT TOURS_CARD_DECK_FOUND)
    message(FATAL_ERROR
      "The card deck /usr/share/aisleriot/cards/paris.svgz is missing. Install the Debian package "
      "gnome-cards-data (apt-get install gnome-cards-data) or point TOURS_CARD_DECK at another deck.")
  endif()
  set(deck_source ${TOURS_CARD_DECK_FOUND})
else()
  if(NOT EXISTS ${TOURS_CARD_DECK})
    message(FATAL_ERROR "TOURS_CARD_DECK names ${TOURS_CARD_DECK}, which does not exist.")
  endif()
  set(deck_source ${TOURS_CARD_DECK})
endif()

# The renderer reads compressed and plain SVG alike, so the deck is embedded as it comes,
# under one fixed name.
get_filename_component(deck_extension ${deck_source} LAST_EXT)
set(deck_copy ${CMAKE_CURRENT_BINARY_DIR}/carddeck/deck${deck_extension})
configure_file(${deck_source} ${deck_copy} COPYONLY)
set_source_files_properties(${deck_copy} PROPERTIES QT_RESOURCE_ALIAS deck${deck_extension})
qt_add_resources(art carddeck PREFIX /cards OPTIONS ${TOURS_RCC_OPTIONS} FILES ${deck_copy})

# Contact sheet of every bitmap with its number, for people checking the art.
add_executable(contact_sheet ${CMAKE_SOURCE_DIR}/tools/contact_sheet.cpp)
target_link_libraries(contact_sheet PRIVATE art)
