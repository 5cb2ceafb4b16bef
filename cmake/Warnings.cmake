# tellvarion_warnings(<target>): the warnings every target of ours is built with.
function(tellvarion_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  if(TELLVARION_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# tellvarion_strict_warnings(<target>): the Qt-free libraries also take no implicit narrowing and
# no C-style cast.
function(tellvarion_strict_warnings target)
  tellvarion_warnings(${target})
  target_compile_options(${target} PRIVATE -Wconversion -Wold-style-cast)
endfunction()

if(TELLVARION_SANITIZE)
  # The standard library's checks too: an index past a container's end fails where it happens.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
