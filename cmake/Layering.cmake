# Layers the build enforces. korvo_module() makes one static library from a source folder and gives
# it an include view: a folder under the build tree holding links to its own sources and to those of
# the modules it declares (directly or through them), and nothing else. Sources include headers by
# their path from the repository root ("engine/core/Scene.h"), so an include that goes up or across
# without a declared dependency finds no file and does not build.
#
#   korvo_module(<target> FOLDERS <folder>... [USES <module>...]
#                [PUBLIC_LIBS <lib>...] [PRIVATE_LIBS <lib>...] [EXCLUDE <source or folder>...])
#
# FOLDERS are paths from the repository root; their .cpp files (recursively) are the sources, less
# those EXCLUDE names (a source, or a folder another module builds).
# Targets outside the modules (tests, benchmarks, fuzzers) see the whole tree.

set(KORVO_INCLUDE_VIEWS_DIR "${CMAKE_BINARY_DIR}/include-views")

function(_korvo_link_folder view folder)
  set(link "${view}/${folder}")
  get_filename_component(parent "${link}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT IS_SYMLINK "${link}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${link}" SYMBOLIC)
  endif()
endfunction()

function(korvo_module target)
  cmake_parse_arguments(M "" "" "FOLDERS;USES;PUBLIC_LIBS;PRIVATE_LIBS;EXCLUDE" ${ARGN})
  set(sources)
  foreach(folder IN LISTS M_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(excluded IN LISTS M_EXCLUDE)
    set(path "${CMAKE_SOURCE_DIR}/${excluded}")
    list(FILTER sources EXCLUDE REGEX "^${path}(/.*)?$")
  endforeach()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${M_USES} ${M_PUBLIC_LIBS} PRIVATE ${M_PRIVATE_LIBS})
  korvo_precompile(${target})

  # What this module may see: its folders and everything its modules may see.
  set(visible ${M_FOLDERS})
  foreach(used IN LISTS M_USES)
    get_target_property(used_folders ${used} KORVO_VISIBLE_FOLDERS)
    if(NOT used_folders)
      message(FATAL_ERROR "${target} uses ${used}, which is not a module made before it")
    endif()
    list(APPEND visible ${used_folders})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  # A folder inside another visible one is seen through it already.
  set(outer ${visible})
  foreach(folder IN LISTS outer)
    foreach(other IN LISTS outer)
      string(FIND "${folder}" "${other}/" at)
      if(at EQUAL 0)
        list(REMOVE_ITEM visible "${folder}")
      endif()
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES KORVO_VISIBLE_FOLDERS "${visible}")

  set(view "${KORVO_INCLUDE_VIEWS_DIR}/${target}")
  file(REMOVE_RECURSE "${view}")
  foreach(folder IN LISTS visible)
    _korvo_link_folder("${view}" "${folder}")
  endforeach()
  target_include_directories(${target} PRIVATE "${view}")
endfunction()
