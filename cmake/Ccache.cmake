# Reuse compiled objects across trees and CI runs when ccache is present.
find_program(POMU_CCACHE ccache)
if(POMU_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${POMU_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${POMU_CCACHE})
endif()
