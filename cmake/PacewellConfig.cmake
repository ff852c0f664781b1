include("${CMAKE_CURRENT_LIST_DIR}/PacewellTargets.cmake")
