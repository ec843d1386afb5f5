# Run by `cmake --install` and by CPack: writes the files that start the
# program, with its full path as this install puts it — the desktop entry,
# because KWin grants its fake input and window list only to the program whose
# path is the entry's Exec, and a bare name does not match; and the session
# bus's activation file, so a call to com.tavrinor.Parlivo starts Parlivo when
# none runs. The prefix is only known now: `--prefix` and CPack's /usr override
# the configured one.
#   Expects PARLIVO_BINDIR, and for each file its template and folder:
#   PARLIVO_DESKTOP_TEMPLATE and PARLIVO_APPLICATIONS_DIR, PARLIVO_SERVICE_TEMPLATE
#   and PARLIVO_SERVICES_DIR (folders as GNUInstallDirs gives them, absolute or
#   relative to the prefix).
foreach(dir PARLIVO_BINDIR PARLIVO_APPLICATIONS_DIR PARLIVO_SERVICES_DIR)
  if(DEFINED ${dir} AND NOT IS_ABSOLUTE "${${dir}}")
    set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
endforeach()

# Both split Exec as a shell would and read it as a key file's string value:
# a path with a reserved character is quoted with " ` $ \ escaped, and the
# backslashes are then doubled once more. A desktop entry also doubles %,
# which would start a field code such as %f.
set(program "${PARLIVO_BINDIR}/parlivo")
set(PARLIVO_DBUS_EXEC "${program}")
if(program MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${program}")
  string(REPLACE "\\" "\\\\" PARLIVO_DBUS_EXEC "\"${quoted}\"")
endif()
string(REPLACE "%" "%%" PARLIVO_EXEC "${PARLIVO_DBUS_EXEC}")

foreach(kind DESKTOP SERVICE)
  if(kind STREQUAL DESKTOP)
    set(folder "${PARLIVO_APPLICATIONS_DIR}")
    set(name com.tavrinor.Parlivo.desktop)
  else()
    set(folder "${PARLIVO_SERVICES_DIR}")
    set(name com.tavrinor.Parlivo.service)
  endif()
  if(NOT DEFINED PARLIVO_${kind}_TEMPLATE)
    continue()
  endif()
  set(entry "$ENV{DESTDIR}${folder}/${name}")
  message(STATUS "Installing: ${entry}")
  configure_file("${PARLIVO_${kind}_TEMPLATE}" "${entry}" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
endforeach()
