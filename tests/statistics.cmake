# The statistics pages: room occupation, attendance and financial reports.
if(TARGET vqstatistics AND TARGET vqseminars)
  vq_test(tst_statistics vqstatistics vqseminars)
endif()

# Lists read in a faster form than the DISTINCT they stand for: same rows, same order, on a
# generated centre.
if(TARGET vqstatistics)
  vq_test(tst_same_rows vqstatistics vqgenlib)
endif()
