# Removes what `cmake --install` put on the system, run as the install was (as root, or with
# sudo) from the copy the build folder holds:
#   sudo cmake -P build/uninstall.cmake        as root: cmake -P build/uninstall.cmake
# The files the install listed in install_manifest.txt, then the folders it created, listed in
# install_folders.txt, deepest first and each only once it is empty: a folder that was there
# before the install, or that holds anything else now, stays. -DCOMPONENT=name before -P
# removes the install of that one component (cmake --install --component name); an install
# into a DESTDIR is removed with the same DESTDIR.
cmake_minimum_required(VERSION 3.25)
include("@CMAKE_CURRENT_SOURCE_DIR@/install_folders.cmake")
set(CMAKE_INSTALL_COMPONENT "${COMPONENT}")
tours_install_list("${CMAKE_CURRENT_LIST_DIR}" manifest manifest)
tours_install_list("${CMAKE_CURRENT_LIST_DIR}" folders record)
if(NOT EXISTS "${manifest}")
  message(FATAL_ERROR "Nothing to remove: ${manifest}, which `cmake --install` writes, is not there.")
endif()

file(STRINGS "${manifest}" files)
set(left)
foreach(file IN LISTS files)
  set(file "$ENV{DESTDIR}${file}")
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    file(REMOVE "${file}")
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
      list(APPEND left "${file}")
    else()
      message(STATUS "Removed ${file}")
    endif()
  endif()
endforeach()
if(left)
  list(LENGTH left count)
  list(SUBLIST left 0 5 named)
  list(JOIN named "\n  " named)
  message(FATAL_ERROR "Could not remove ${count} of the installed files (run this as the install was run, as root "
                      "or with sudo), among them:\n  ${named}")
endif()

if(EXISTS "${record}")
  file(STRINGS "${record}" folders)
  # Descending, a folder's own folders come before it.
  list(SORT folders ORDER DESCENDING)
  foreach(folder IN LISTS folders)
    set(folder "$ENV{DESTDIR}${folder}")
    if(NOT IS_DIRECTORY "${folder}" OR IS_SYMLINK "${folder}")
      continue()
    endif()
    # The menu folder's MIME cache, which update-desktop-database writes into every menu folder
    # it finds (apt runs it whenever a package brings a menu entry): alone there, it describes no
    # entry.
    file(GLOB entries LIST_DIRECTORIES true "${folder}/*")
    if(entries STREQUAL "${folder}/mimeinfo.cache")
      file(REMOVE "${folder}/mimeinfo.cache")
    endif()
    # rmdir removes a folder only if it is empty.
    execute_process(COMMAND rmdir -- "${folder}" RESULT_VARIABLE result ERROR_VARIABLE why)
    if(result EQUAL 0)
      message(STATUS "Removed ${folder}/")
    else()
      string(STRIP "${why}" why)
      message(STATUS "Kept ${why}")
    endif()
  endforeach()
  file(REMOVE "${record}")
endif()
