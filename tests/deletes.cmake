# What a delete takes with it or is refused for, on every page that deletes an owner, and the
# upgrade step that adds the keys to a file made by an earlier version.
if(TARGET vqapp)
  vq_test(tst_deletes vqapp)
  target_sources(tst_deletes PRIVATE tst_shell_fixture.h)
  target_compile_definitions(tst_deletes PRIVATE VQ_HELP_DIR="${CMAKE_BINARY_DIR}/Help")
endif()
