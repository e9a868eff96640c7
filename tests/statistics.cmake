# The statistics pages: room occupation, attendance and financial reports.
if(TARGET vqstatistics AND TARGET vqseminars)
  vq_test(tst_statistics vqstatistics vqseminars)
endif()
