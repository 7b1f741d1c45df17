# The schema script as a C string: cmake -DEIN=script.sql -DAUS=out.cpp -P this
file(READ ${EIN} inhalt)
string(FIND "${inhalt}" ")zwsql\"" stelle)
if(NOT stelle EQUAL -1)
  message(FATAL_ERROR "the script holds the raw string's end marker")
endif()
file(WRITE ${AUS} "extern \"C\" const char* const zw_schulserver_skript;\n"
                  "extern \"C\" const char* const zw_schulserver_skript = R\"zwsql(${inhalt})zwsql\";\n")
