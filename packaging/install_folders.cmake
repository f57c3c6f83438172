# Read by the install script of the build folder (cmake --install, cpack) and by the removal
# (uninstall.cmake). Before any file is installed, the folders the install creates are written
# down beside its list of files, so that its removal takes away those and leaves every folder
# that was there before. Both lists name the paths under DESTDIR, as CMake's list of files does.

# A folder given under the prefix, as the lists name it.
function(tours_installed_path folder result)
  set(path "${CMAKE_INSTALL_PREFIX}/${folder}")
  cmake_path(NORMAL_PATH path)
  string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
  set(${result} "${path}" PARENT_SCOPE)
endfunction()

# The list an install writes in the build folder, of its files (manifest) or of the folders it
# created (folders): of an install of every component, as `cmake --install` does unless given
# one, or of the one component given, named as CMake names its list of files.
function(tours_install_list build_folder kind result)
  if(CMAKE_INSTALL_COMPONENT)
    set(${result} "${build_folder}/install_${kind}_${CMAKE_INSTALL_COMPONENT}.txt" PARENT_SCOPE)
  else()
    set(${result} "${build_folder}/install_${kind}.txt" PARENT_SCOPE)
  endif()
endfunction()

# Each folder the files go into, and each above it, that is not there yet. An install over an
# install creates none: the folders its record still names and that are still there stay in it.
function(tours_record_created_folders build_folder)
  tours_install_list("${build_folder}" folders record)
  set(created)
  if(EXISTS "${record}")
    file(STRINGS "${record}" recorded)
    foreach(folder IN LISTS recorded)
      if(IS_DIRECTORY "$ENV{DESTDIR}${folder}")
        list(APPEND created "${folder}")
      endif()
    endforeach()
  endif()
  foreach(folder IN LISTS ARGN)
    tours_installed_path("${folder}" path)
    while(NOT path STREQUAL "/" AND NOT EXISTS "$ENV{DESTDIR}${path}")
      list(APPEND created "${path}")
      cmake_path(GET path PARENT_PATH path)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES created)
  list(JOIN created "\n" lines)
  file(WRITE "${record}" "${lines}")
endfunction()

# Run once the files are installed: a file in a folder the list above does not name would leave
# that folder behind at the removal.
function(tours_check_installed_folders)
  set(named)
  foreach(folder IN LISTS ARGN)
    tours_installed_path("${folder}" path)
    list(APPEND named "${path}")
  endforeach()
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    cmake_path(GET file PARENT_PATH folder)
    # Not IN_LIST: the install script sets no policy, and without one if() knows no IN_LIST.
    list(FIND named "${folder}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "${file} is installed in a folder that packaging/CMakeLists.txt does not name "
                          "among the install's folders: add it there, or its removal leaves the folder behind.")
    endif()
  endforeach()
endfunction()
