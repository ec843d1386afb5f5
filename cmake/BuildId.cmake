# Run as a script (cmake -P) at every build: writes OUTPUT, the id of this
# build, a digest of the settings and of every source file that LIST names,
# and rewrites it only when the id changes. Program and modules agree on it,
# so a module of another build refuses to load.
file(STRINGS "${LIST}" lines)
list(POP_FRONT lines settings)
set(digest "${settings}")
foreach(line IN LISTS lines)
  # <path relative to the source tree>|<absolute path>
  string(REPLACE "|" ";" parts "${line}")
  list(GET parts 0 relative)
  list(GET parts 1 absolute)
  if(EXISTS "${absolute}")
    file(SHA256 "${absolute}" content)
  else()
    set(content "missing")
  endif()
  string(APPEND digest "\n${relative} ${content}")
endforeach()
string(SHA256 id "${digest}")
set(text "#pragma once\n\n// The id of this build (cmake/BuildId.cmake).\n#define PARLIVO_BUILD_ID \"${id}\"\n")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
