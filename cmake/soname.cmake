# zw_soname(VAR FILE): the SONAME of the shared library FILE (libpq.so ->
# libpq.so.5), the name the loader and dlopen look for, so that a program that
# loads a library when first needed asks for the same major version it was
# built against.
function(zw_soname var datei)
  get_filename_component(echt "${datei}" REALPATH)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p "${echt}" OUTPUT_VARIABLE kopf RESULT_VARIABLE rc)
  string(REGEX MATCH "SONAME +([^ \n]+)" treffer "${kopf}")
  if(NOT rc EQUAL 0 OR NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "No SONAME in ${echt}")
  endif()
  set(${var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  # The real file too, for the package's dependencies.
  set(${var}_DATEI "${echt}" PARENT_SCOPE)
endfunction()
