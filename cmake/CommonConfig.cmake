# One place for the flags every target shares.
add_library(lintaro_common INTERFACE)
target_compile_features(lintaro_common INTERFACE cxx_std_20)
target_compile_options(lintaro_common INTERFACE -Wall -Wextra -Wpedantic)

option(LINTARO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(LINTARO_SANITIZE)
  target_compile_options(lintaro_common INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(lintaro_common INTERFACE -fsanitize=address,undefined)
endif()
