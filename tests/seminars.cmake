if(TARGET vqseminars)
  vq_test(tst_seminars vqseminars)
  vq_test(tst_stock vqseminars)
endif()
