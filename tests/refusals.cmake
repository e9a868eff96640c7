# What a refused value or save says, in English and in French (the program's own translation),
# and the boxes that keep refusals from happening.
if(TARGET vqapp)
  vq_test(tst_refusals vqapp)
endif()
