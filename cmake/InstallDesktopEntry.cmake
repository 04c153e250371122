# Run by cmake --install: writes the desktop entry with the absolute path of tavix2 as
# installed under the prefix in force now, so the entry starts the program whether or
# not the prefix is on PATH. The TAVIX2_ENTRY_* variables come from CMakeLists.txt.
cmake_path(ABSOLUTE_PATH TAVIX2_ENTRY_BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}")
cmake_path(ABSOLUTE_PATH TAVIX2_ENTRY_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}")
# The entry's Exec rules: a literal percent sign is doubled; a path holding anything but
# plain path characters is quoted, with backslash, double quote, backtick and dollar
# escaped inside the quotes. Then the file's own escapes of backslash and control
# characters.
set(TAVIX2_EXEC "${TAVIX2_ENTRY_BINDIR}/tavix2")
string(REPLACE "%" "%%" TAVIX2_EXEC "${TAVIX2_EXEC}")
if(TAVIX2_EXEC MATCHES "[^-A-Za-z0-9/._+,=@:%]")
  string(REPLACE [[\]] [[\\]] TAVIX2_EXEC "${TAVIX2_EXEC}")
  foreach(special [["]] [[`]] [[$]])
    string(REPLACE "${special}" "\\${special}" TAVIX2_EXEC "${TAVIX2_EXEC}")
  endforeach()
  set(TAVIX2_EXEC "\"${TAVIX2_EXEC}\"")
endif()
string(REPLACE [[\]] [[\\]] TAVIX2_EXEC "${TAVIX2_EXEC}")
string(REPLACE "\n" [[\n]] TAVIX2_EXEC "${TAVIX2_EXEC}")
string(REPLACE "\t" [[\t]] TAVIX2_EXEC "${TAVIX2_EXEC}")
string(REPLACE "\r" [[\r]] TAVIX2_EXEC "${TAVIX2_EXEC}")
configure_file("${TAVIX2_ENTRY_IN}" "${TAVIX2_ENTRY_OUT}" @ONLY)
file(INSTALL DESTINATION "${TAVIX2_ENTRY_DIR}" TYPE FILE FILES "${TAVIX2_ENTRY_OUT}")
