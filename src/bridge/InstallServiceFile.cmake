# Run by cmake --install: writes the bus's service file for tavixmsg as installed
# under the prefix in force now. The TAVIXMSG_* variables come from CMakeLists.txt.
foreach(dir TAVIXMSG_BINDIR TAVIXMSG_SERVICEDIR)
  if(NOT IS_ABSOLUTE "${${dir}}")
    set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
endforeach()
# Quoted for the bus's shell-like Exec split, then escaped for its file reader, as
# ServiceFileText does for a registration by hand.
set(TAVIXMSG_EXEC "${TAVIXMSG_BINDIR}/tavixmsg")
string(REPLACE [[\]] [[\\]] TAVIXMSG_EXEC "${TAVIXMSG_EXEC}")
string(REPLACE [["]] [[\"]] TAVIXMSG_EXEC "${TAVIXMSG_EXEC}")
string(REPLACE [[\]] [[\\]] TAVIXMSG_EXEC "${TAVIXMSG_EXEC}")
configure_file("${TAVIXMSG_SERVICE_IN}" "${TAVIXMSG_SERVICE_OUT}" @ONLY)
file(INSTALL DESTINATION "${TAVIXMSG_SERVICEDIR}" TYPE FILE FILES "${TAVIXMSG_SERVICE_OUT}")
