# The painted picture is defined bit for bit by the order of float operations.
# Targets that compute it must not let the compiler fuse multiplies and adds.
function(pentimor_exact_float target)
  target_compile_options(${target} PRIVATE -ffp-contract=off -fno-fast-math)
endfunction()
