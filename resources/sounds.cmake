# The sounds of the "sound" folder beside the program, made from the table sounds.txt:
# voices by espeak-ng, the other sounds by sox. One command a sound, so that the build makes
# them side by side and makes again only the sounds whose line changed.
find_program(TOURS_ESPEAK_NG espeak-ng)
find_program(TOURS_SOX sox)
if(NOT TOURS_ESPEAK_NG)
  message(FATAL_ERROR "espeak-ng is missing: it speaks the recorded voices. Install the Debian "
                      "package espeak-ng (apt-get install espeak-ng, or tools/install-deps.sh).")
endif()
if(NOT TOURS_SOX)
  message(FATAL_ERROR "sox is missing: it makes the click, bell, ring, dice and applause sounds. "
                      "Install the Debian package sox (apt-get install sox, or tools/install-deps.sh).")
endif()

set(TOURS_SOUND_TABLE ${CMAKE_CURRENT_SOURCE_DIR}/sounds.txt)
set(TOURS_SOUND_DIR ${CMAKE_BINARY_DIR}/sound)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TOURS_SOUND_TABLE})
file(MAKE_DIRECTORY ${TOURS_SOUND_DIR})

# How espeak-ng should say what the screens write.
set(TOURS_SPOKEN_FORMS "N° " "numéro " "MAGNETO" "magnéto")

file(STRINGS ${TOURS_SOUND_TABLE} sound_lines ENCODING UTF-8)
set(sound_files)
foreach(line IN LISTS sound_lines)
  if(line MATCHES "^[ \t]*(#|$)")
    continue()
  endif()
  if(NOT line MATCHES "^([^ \t]+)[ \t]+([^ \t]+)[ \t]+(.+)$")
    message(FATAL_ERROR "sounds.txt: cannot read the line \"${line}\"")
  endif()
  set(name ${CMAKE_MATCH_1})
  set(kind ${CMAKE_MATCH_2})
  set(what ${CMAKE_MATCH_3})
  set(output ${TOURS_SOUND_DIR}/${name})
  if(kind MATCHES "^espeak:(.+)$")
    set(voice ${CMAKE_MATCH_1})
    set(spoken "${what}")
    set(forms ${TOURS_SPOKEN_FORMS})
    while(forms)
      list(POP_FRONT forms written said)
      string(REPLACE "${written}" "${said}" spoken "${spoken}")
    endwhile()
    add_custom_command(OUTPUT ${output}
      COMMAND ${TOURS_ESPEAK_NG} -v ${voice} -s 150 -w ${output} "${spoken}"
      COMMENT "Speaking sound/${name}" VERBATIM)
  elseif(kind STREQUAL "sox")
    separate_arguments(effects UNIX_COMMAND "${what}")
    add_custom_command(OUTPUT ${output}
      COMMAND ${TOURS_SOX} -q -R -r 22050 -c 4 -n -b 16 -c 1 ${output} ${effects}
      COMMENT "Making sound/${name}" VERBATIM)
  else()
    message(FATAL_ERROR "sounds.txt: ${name} is made by \"${kind}\", which is neither espeak:<voice> nor sox")
  endif()
  list(APPEND sound_files ${output})
endforeach()
add_custom_target(sounds ALL DEPENDS ${sound_files})
