# Holds the names that LIBRARY exports against those that HEADER declares.
# Reads a DLL with OBJDUMP and anything else with NM.

file(READ ${HEADER} header)
string(REGEX MATCHALL "\nPACEWELL_API [a-z*]+ [A-Za-z0-9_]+" declared "${header}")
list(TRANSFORM declared REPLACE ".* " "")

if(LIBRARY MATCHES "\\.dll$")
  execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
  if(NOT LIBRARY MATCHES "/Pacewell\\.dll$" OR NOT dump MATCHES "file format pei-i386")
    message(FATAL_ERROR "${LIBRARY} is not a 32-bit x86 Pacewell.dll")
  endif()
  string(REGEX MATCH "Name Pointer\\] Table\n(\t[^\n]+\n)+" name_table "${dump}")
  string(REGEX MATCHALL "\t[^\n]+" exported "${name_table}")
else()
  execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" exported "${dump}")
endif()
list(TRANSFORM exported REPLACE ".* " "")

list(SORT declared)
list(SORT exported)
list(LENGTH declared count)
if(NOT count EQUAL 54 OR NOT exported STREQUAL declared)
  message(FATAL_ERROR "Expected the same 54 names.\nDeclared (${count}): ${declared}\nExported: ${exported}")
endif()
