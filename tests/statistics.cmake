# The statistics pages: room occupation, attendance and financial reports.
# The charts are looked at in both languages: the program's French texts come with the shell.
if(TARGET vqstatistics AND TARGET vqseminars AND TARGET vqapp)
  vq_test(tst_statistics vqstatistics vqseminars vqapp PkgConfig::ICAL)
endif()

# Lists read in a faster form than the DISTINCT they stand for: same rows, same order, on a
# generated centre.
if(TARGET vqstatistics)
  vq_test(tst_same_rows vqstatistics vqgenlib)
endif()
