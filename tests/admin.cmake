# The administration page: the centre's settings and the look-up tables.
if(TARGET vqadmin AND TARGET vqseminars)
  vq_test(tst_admin vqadmin vqseminars)
endif()
