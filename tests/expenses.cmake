if(TARGET vqexpenses)
  vq_test(tst_expenses vqexpenses)
endif()
