# Run by `cmake --install` and by CPack: writes the desktop entry with the
# full path of the program as this install puts it, because KWin grants its
# fake input and window list only to the program whose path is the entry's
# Exec, and a bare name does not match. The prefix is only known now:
# `--prefix` and CPack's /usr override the configured one.
#   Expects PARLIVO_DESKTOP_TEMPLATE, PARLIVO_BINDIR and PARLIVO_APPLICATIONS_DIR
#   (as GNUInstallDirs gives them, absolute or relative to the prefix).
foreach(dir PARLIVO_BINDIR PARLIVO_APPLICATIONS_DIR)
  if(NOT IS_ABSOLUTE "${${dir}}")
    set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
endforeach()

# Quoted as the desktop entry rules want it when the path has a reserved
# character; the backslashes are then doubled once more for the string value.
set(program "${PARLIVO_BINDIR}/parlivo")
string(REPLACE "%" "%%" PARLIVO_EXEC "${program}")
if(program MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${PARLIVO_EXEC}")
  string(REPLACE "\\" "\\\\" PARLIVO_EXEC "\"${quoted}\"")
endif()

set(entry "$ENV{DESTDIR}${PARLIVO_APPLICATIONS_DIR}/com.tavrinor.Parlivo.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${PARLIVO_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
