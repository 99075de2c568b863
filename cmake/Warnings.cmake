# Our own code builds with every common warning as an error; third-party headers are system includes.
add_library(tarvolo_warnings INTERFACE)
target_compile_options(tarvolo_warnings INTERFACE -Wall -Wextra -Werror)

# Sanitizer build of everything (tests included): -DTARVOLO_SANITIZE=ON
option(TARVOLO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TARVOLO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
