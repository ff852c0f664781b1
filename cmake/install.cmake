# What `cmake --install` gives: the header, the library and the package behind find_package(Pacewell).

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Pacewell)
install(TARGETS Pacewell EXPORT Pacewell FILE_SET HEADERS INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT Pacewell NAMESPACE Pacewell:: FILE PacewellTargets.cmake DESTINATION ${package_dir})
write_basic_package_version_file(PacewellConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/PacewellConfig.cmake ${PROJECT_BINARY_DIR}/PacewellConfigVersion.cmake
  DESTINATION ${package_dir})

# The runtime DLLs that the toolchain file names go beside Pacewell.dll, built and installed.
foreach(name IN LISTS PACEWELL_RUNTIME_DLLS)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
    OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT EXISTS "${dll}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} cannot find its runtime library ${name}")
  endif()
  file(REAL_PATH ${dll} dll)
  add_custom_command(TARGET Pacewell POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dll} $<TARGET_FILE_DIR:Pacewell> VERBATIM)
  install(FILES ${dll} TYPE BIN)
endforeach()
