if(TARGET vqseminars)
  vq_test(tst_seminars vqseminars)
endif()
