# The application shell: start-up, main window, close sequence, languages, help, splash.
if(TARGET vqapp)
  foreach(t tst_shell tst_shell_language tst_shell_help)
    vq_test(${t} vqapp)
    target_sources(${t} PRIVATE tst_shell_fixture.h)
    target_compile_definitions(${t} PRIVATE VQ_HELP_DIR="${CMAKE_BINARY_DIR}/Help")
  endforeach()
  # tst_shell runs the program itself
  add_dependencies(tst_shell velmarin)
endif()
