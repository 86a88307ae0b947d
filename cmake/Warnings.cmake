# Warnings are fixed, not silenced: every target of ours gets the same set.
function(pomu_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
