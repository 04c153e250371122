# What wx-config gave the last find_package(wxWidgets) (include directories,
# definitions, compile flags and libraries) as an interface target, so only the
# targets that link it (those of the gui/ folders and what is built on them) compile
# with wx; everything else cannot even find a wx header.
function(tavix2_wx_target name)
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(${name} INTERFACE ${wxWidgets_DEFINITIONS}
                             $<$<CONFIG:Debug>:${wxWidgets_DEFINITIONS_DEBUG}>)
  target_compile_options(${name} INTERFACE ${wxWidgets_CXX_FLAGS})
  target_link_directories(${name} INTERFACE ${wxWidgets_LIBRARY_DIRS})
  target_link_libraries(${name} INTERFACE ${wxWidgets_LIBRARIES})
endfunction()
