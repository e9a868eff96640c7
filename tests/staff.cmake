# The personnel page, the instructors' tabs and the instructor's absence on a seminar day.
if(TARGET vqstaff AND TARGET vqseminars)
  vq_test(tst_staff vqstaff vqseminars)
endif()
