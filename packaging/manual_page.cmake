# Read by the install script of the build folder (cmake --install, cpack). The manual page names
# the program's folder under the prefix the files go to, which only the install knows: cpack
# installs under /usr what `cmake --install` puts under /usr/local or its --prefix.

# Writes the page from its source, compressed as Debian wants it (the most compression, no name
# and no time in the header), for the install rule that follows to install.
function(tours_write_manual_page source page version datadir)
  set(TOURS_VERSION "${version}")
  set(folder "${CMAKE_INSTALL_PREFIX}/${datadir}")
  cmake_path(NORMAL_PATH folder)
  # troff's minus sign, not its hyphen: the path is shown as it is typed, and copies so.
  string(REPLACE "-" "\\-" TOURS_DATA_FOLDER "${folder}")
  configure_file("${source}" "${page}" @ONLY)
  execute_process(COMMAND gzip -9nf "${page}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Could not compress the manual page ${page} with gzip.")
  endif()
endfunction()
