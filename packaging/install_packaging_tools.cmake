# Run by cpack once the files are staged, before the Debian generator reads the binaries'
# libraries with the `file` utility, which a minimal Debian lacks: installs it as ./run.sh
# installs what the build needs.
find_program(TOURS_FILE_UTILITY file)
if(NOT TOURS_FILE_UTILITY)
  execute_process(COMMAND ${CPACK_TOURS_SOURCE_DIR}/tools/install-deps.sh package RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack -G DEB needs the file utility: tools/install-deps.sh package could not install it.")
  endif()
endif()
