if(TARGET vqreports)
  vq_test(tst_reports vqreports)
endif()
