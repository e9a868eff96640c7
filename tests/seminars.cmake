if(TARGET vqseminars)
  vq_test(tst_seminars vqseminars)
  vq_test(tst_registrations vqseminars)
  vq_test(tst_stock vqseminars)
  vq_test(tst_participantsearch vqseminars)
  # participants imported from spreadsheets the test writes itself
  pkg_check_modules(XLSXWRITER_TEST REQUIRED IMPORTED_TARGET xlsxwriter)
  vq_test(tst_import vqseminars PkgConfig::XLSXWRITER_TEST)
endif()
