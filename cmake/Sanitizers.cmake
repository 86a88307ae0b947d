if(POMU_SANITIZE)
  set(POMU_SAN_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${POMU_SAN_FLAGS})
  add_link_options(${POMU_SAN_FLAGS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang checks more than GCC; what it must leave out is listed with its reason.
    add_compile_options(-fsanitize-ignorelist=${CMAKE_CURRENT_LIST_DIR}/ubsan-ignorelist.txt)
  endif()
endif()
