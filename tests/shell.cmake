# The application shell: start-up, main window, close sequence, languages, help, splash.
if(TARGET vqapp)
  foreach(t tst_shell tst_shell_language tst_shell_help tst_shell_install tst_shell_gridedit)
    vq_test(${t} vqapp)
    target_sources(${t} PRIVATE tst_shell_fixture.h)
    target_compile_definitions(${t} PRIVATE VQ_HELP_DIR="${CMAKE_BINARY_DIR}/Help")
  endforeach()
  # Every page and tab at a laptop's screen size in both languages.
  vq_test(tst_layout vqapp)
  target_sources(tst_layout PRIVATE tst_shell_fixture.h)
  target_compile_definitions(tst_layout PRIVATE VQ_HELP_DIR="${CMAKE_BINARY_DIR}/Help"
    VQ_TS_FILE="${PROJECT_SOURCE_DIR}/app/translations/velmarin_fr.ts")
  # tst_shell runs the program itself
  add_dependencies(tst_shell velmarin)
endif()

# Every window and output text has its French (the folders the program's translation covers).
get_property(vq_tr_dirs GLOBAL PROPERTY VQ_TR_DIRS)
get_property(vq_ts_file GLOBAL PROPERTY VQ_TS_FILE)
if(TARGET Qt6::lupdate AND vq_tr_dirs)
  string(REPLACE ";" "|" vq_tr_dirs "${vq_tr_dirs}")
  add_test(NAME translations_complete
    COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DTS=${vq_ts_file}
            -DDIRS=${vq_tr_dirs} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/translations_complete
            -P ${CMAKE_CURRENT_SOURCE_DIR}/CheckTranslations.cmake)
endif()

# The program run from the command line: lists, reports and calendars written without a window.
if(TARGET vqapp)
  vq_test(tst_commandline vqapp PkgConfig::ICAL)
  add_dependencies(tst_commandline velmarin)
endif()
