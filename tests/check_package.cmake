# Builds the example as a user's project would, in WORK_DIR, and runs it. MODE is how that project gets
# Pacewell: `installed` (from BUILD_DIR) or `subdirectory`. TOOLCHAIN and EMULATOR are empty in a native build.

function(run)
  execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
if(MODE STREQUAL "installed")
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
  set(project ${CMAKE_CURRENT_LIST_DIR}/../examples -DCMAKE_PREFIX_PATH=${prefix})
else()
  set(project ${CMAKE_CURRENT_LIST_DIR}/subdirectory)
endif()

# The program goes where the DLLs are, so on Windows it starts only if they are all there.
run(${CMAKE_COMMAND} -S ${project} -B ${WORK_DIR}/build -G ${GENERATOR}
  -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
  -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${prefix}/bin --no-warn-unused-cli)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
execute_process(COMMAND ${EMULATOR} ${prefix}/bin/pacewell_example${SUFFIX}
  OUTPUT_VARIABLE output ECHO_OUTPUT_VARIABLE COMMAND_ERROR_IS_FATAL ANY)
if(NOT output MATCHES "processing speed: 348.*not supported.*temperature: 164.*invalid map<K, T> key")
  message(FATAL_ERROR "The example's output is not what was expected")
endif()
